/*
 * Drives a tutorial step from `Init` to `Complete`. `Init` opens a lifetime that holds the step's
 * subscriptions, and `Complete` ends it before raising `OnCompleted`, so a finished step no longer
 * hears its button, the actions or the dots. An action step hangs its own subscriptions on the
 * same lifetime, so it must call the base `Init` first.
 */
#include "Game/Tutorial/TutorialSteps.h"

#include "Engine/Ui/Ui.h"
#include "Game/Tutorial/TutorialBaseAction.h"
#include "Game/Tutorial/TutorialDot.h"
#include "Game/UI/Pointer/PointerBrain.h"

namespace cafe
{
namespace
{

/// In game time: two seconds for the player, while a message has the game frozen.
constexpr float ReadingTime = 0.002f;

} // namespace

REGISTER_TYPE(TutorialBaseStep);
REGISTER_TYPE(TutorialHideButton);
REGISTER_TYPE(TutorialOnEnable);
REGISTER_TYPE(TutorialActionStep);
REGISTER_TYPE(EmptyStep);

void TutorialBaseStep::Describe(Fields& fields)
{
    DESCRIBE(fields, _stepMessageKey, _hideBtn, _picture, isMessageOnly, isEnd);
}

void TutorialBaseStep::Init()
{
    _live.Restart(*this);
    SetDelayed(true);
    Delay(ReadingTime).Subscribe(_live, [this] { SetDelayed(false); });
    _hideBtn->OnClick().Subscribe(_live, [this] {
        if (IsDelay)
            return;
        if (isMessageOnly)
            Complete();
        else
            OnHide.Raise();
    });
}

void TutorialBaseStep::Complete()
{
    _live.End();
    OnCompleted.Raise();
}

void TutorialBaseStep::SetDelayed(bool isDelayed)
{
    IsDelay = isDelayed;
    _hideBtn->SetInteractable(!isDelayed);
}

void TutorialActionStep::Describe(Fields& fields)
{
    TutorialBaseStep::Describe(fields);
    DESCRIBE(fields, _actionName);
}

void TutorialActionStep::Init()
{
    TutorialBaseStep::Init();
    TutorialBaseAction::OnCompleted.Subscribe(WhileLive(), [this](const std::string& name) { CompleteStep(name); });
    TutorialDot::OnRemoved.Subscribe(WhileLive(), [this] { PointAtDot(); });
    PointAtDot();
}

void TutorialActionStep::PointAtDot() const
{
    TutorialDot::GetTutorPosition.Raise(_actionName, SetPointer);
}

void TutorialActionStep::SetPointer(Vec3 position)
{
    // A position that normalises to the zero vector sets no target.
    if (Normalized(position) != Vec3())
        PointerBrain::OnSetTarget.Raise(position);
}

void TutorialActionStep::CompleteStep(std::string_view name)
{
    if (name != _actionName)
        return;
    // The pointer is released before `OnCompleted` is raised, so that a step started by that event
    // can set its own target without losing it again.
    PointerBrain::ForceUnlockTarget.Raise();
    Complete();
}

} // namespace cafe
