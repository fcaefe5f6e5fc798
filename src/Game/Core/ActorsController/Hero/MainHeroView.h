#pragma once

#include "Game/Core/ActorsController/Actor.h"
#include "Game/Core/Props/Money.h"

namespace cafe
{

class Collider;
class SoundsCollector;
class TrayView;

/// Zones know the hero by finding this on the object that touches them.
class MainHeroView final : public ABaseActorView, public virtual ICashierView
{
public:
    void Describe(Fields& fields) override;

    /// On this very object. Collecting, handing over and every zone controller listen to it.
    Ref<Collider> Trigger;
    Ref<cafe::TrayView> TrayView;
    /// Played for income, for taking a product and for handing one over.
    Ref<SoundsCollector> Money;
    Ref<SoundsCollector> Pick;
    Ref<SoundsCollector> Pull;

    float MovementSpeed = 0;
    float RotationSpeed = 0;
    int TargetLevel = 0;
    /// In radians: turns the stick's direction into the world.
    float JoysticRotateOffset = 294.75f;
};

} // namespace cafe
