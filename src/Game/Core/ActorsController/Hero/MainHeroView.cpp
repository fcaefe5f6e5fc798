/*
 * Describes the hero's view to the engine and makes the hero findable. Its parts and tuning values
 * are the fields listed in Describe; from OnStart on it answers OnGetPlayerTransform.
 */
#include "Game/Core/ActorsController/Hero/MainHeroView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Game/Core/Products/TrayView.h"
#include "Game/Core/RewardSystem/RewardSpotSearch.h"
#include "Game/Core/Skins/CustomSetter.h"
#include "Game/Core/Updates/UpgradeConfig.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

REGISTER_TYPE(MainHeroView);

void MainHeroView::Describe(Fields& fields)
{
    DESCRIBE(fields, characterController, Animator, Trigger, TrayView, SearchConfig, PlayerLevelsConfig);
    DESCRIBE(fields, HatSetter, AllCustomizationConfig);
    DESCRIBE(fields, PlayerSoundsCollector, Money, Pick, Pull);
    DESCRIBE(fields, MovementSpeed, RotationSpeed, TargetLevel, JoysticRotateOffset);
}

void MainHeroView::OnStart()
{
    // Whoever raises the event passes a reference to be filled in. With no hero subscribed nothing
    // writes to it, so the asker must expect it unchanged.
    OnGetPlayerTransform.Subscribe(*this, [this](Ref<SceneObject>& answer) { answer = Object(); });
}

} // namespace cafe
