/*
 * Registers the tutorial actions and makes TriggerAction raise the event of its situation when the
 * hero's collider enters. It passes along a callback that destroys its own object, so the trigger
 * goes only when a listener calls that.
 */
#include "Game/Tutorial/Actions/TutorialActions.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Tutorial/TutorialBrain.h"

namespace cafe
{

REGISTER_TYPE(EnableAction);
REGISTER_TYPE(DisableAction);
REGISTER_TYPE(TrayAction);
REGISTER_TYPE(TriggerAction);

void TriggerAction::Describe(Fields& fields)
{
    TutorialBaseAction::Describe(fields);
    DESCRIBE(fields, _type);
}

void TriggerAction::OnCreate()
{
    Object().Get<Collider>().OnTriggerEnter.Subscribe(*this, [this](const Ref<Collider>& other) {
        if (other->Object().Find<MainHeroView>())
            StartSituation();
    });
}

void TriggerAction::StartSituation()
{
    // Holds a bare `this`, so it must not be called once the trigger is gone.
    const auto destroyer = [this] { Destroyer(); };
    switch (_type)
    {
    case Type::Pig: return TutorialBrain::OnPigTutor.Raise(destroyer);
    case Type::Hater: return TutorialBrain::OnHaterTutor.Raise(destroyer);
    case Type::Farm: return TutorialBrain::OnFarmTutor.Raise(destroyer);
    }
}

} // namespace cafe
