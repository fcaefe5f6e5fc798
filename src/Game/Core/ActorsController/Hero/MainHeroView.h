#pragma once

#include "Game/Core/ActorsController/Actor.h"
#include "Game/Core/Props/Money.h"

namespace cafe
{

class AllCustomizationConfig;
class Animator;
class CharacterController;
class Collider;
class CustomSetter;
class PlayerSoundsCollector;
class PlayerUpgradeConfig;
class RewardedPointSearchConfig;
class SoundsCollector;
class TrayView;

/// Zones know the hero by finding this on the object that touches them.
class MainHeroView final : public ABaseActorView, public virtual ICashierView
{
public:
    /// The hero's view, if there is one, answers by filling in its object.
    static inline Event<Ref<SceneObject>&> OnGetPlayerTransform;

    void Describe(Fields& fields) override;

    /// Turns the stick's right and up, laid on the floor as x and z, into directions in the world.
    Quat StickToWorld() const { return glm::angleAxis(-JoysticRotateOffset, Axis::Up); }

    Ref<CharacterController> characterController;
    Ref<cafe::Animator> Animator;
    /// On this very object. Collecting, handing over and every zone controller listen to it.
    Ref<Collider> Trigger;
    Ref<cafe::TrayView> TrayView;
    Ref<RewardedPointSearchConfig> SearchConfig;
    Ref<PlayerUpgradeConfig> PlayerLevelsConfig;
    Ref<CustomSetter> HatSetter;
    Ref<cafe::AllCustomizationConfig> AllCustomizationConfig;
    Ref<cafe::PlayerSoundsCollector> PlayerSoundsCollector;
    /// Played for income, for taking a product and for handing one over.
    Ref<SoundsCollector> Money;
    Ref<SoundsCollector> Pick;
    Ref<SoundsCollector> Pull;

    float MovementSpeed = 0;
    float RotationSpeed = 0;
    int TargetLevel = 0;
    /// In radians. It matches the camera's yaw, so that up on the stick is up on the screen.
    float JoysticRotateOffset = 294.75f;

private:
    void OnStart() override;
};

} // namespace cafe
