#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Collider;

/// What every `ZoneWatch` has, whatever it watches for.
class AZoneWatch : public Owner
{
public:
    /// How long the hero stands in a zone before it acts.
    static constexpr float DwellTime = 1;

    bool IsInside() const { return _contacts > 0; }
    /// Ends when the contact does. Tie to it what only goes on inside the zone.
    Lifetime& Stay() { return _stay; }

    /// The first contact has begun, and the last has ended.
    Event<> OnEntered;
    Event<> OnLeft;
    /// Once in a stay, when it has lasted for `DwellTime`.
    Event<> OnDwelt;

protected:
    AZoneWatch(Collider& trigger, WantedType wanted);

    Ref<Component> _met;

private:
    void Enter(Component& met);
    void Leave();

    Lifetime _stay;
    int _contacts = 0;
};

/// Follows the contact between a trigger and the objects that carry a `T`. It works from either side: a zone that
/// watches for the hero, or the hero's trigger that watches for a kind of zone.
///
///     _hero = Own<ZoneWatch<MainHeroView>>(*view.Trigger);
///     _hero->OnDwelt.Subscribe(*this, [this] { OpenScreen().Detach(); });
template <class T> class ZoneWatch final : public AZoneWatch
{
public:
    explicit ZoneWatch(Collider& trigger) : AZoneWatch(trigger, WantedType::Of<T>()) {}

    /// The one met last; it is remembered after the contact has ended.
    Ref<T> Met() const { return _met.template As<T>(); }
};

} // namespace cafe
