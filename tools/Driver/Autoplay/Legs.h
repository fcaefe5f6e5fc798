#pragma once

#include "Driver/Autoplay/FloorPlan.h"
#include "Driver/Autoplay/Hands.h"

namespace cafe
{
class IJoystick;
class IUiScreenService;
} // namespace cafe

namespace cafe::Autoplay
{

/// Moves the hero of the loaded level. Whatever it does breaks off, and answers false, as soon as a screen, a message
/// or an advert comes between the player and the hero.
class Legs
{
public:
    explicit Legs(Hands& hands);

    bool CanMove() const;
    bool IsInside(const Collider& zone) const;

    /// Stops at the zone's very edge, from where one step leaves it. Throws when there is no way.
    bool GoInto(const Collider& zone);
    bool StepOutOf(const Collider& zone);
    /// Steps out first if need be: hand-overs and dwells only begin with an entry.
    bool EnterAfresh(const Collider& zone);

    /// False when the time ran out first.
    bool StandUntil(const std::function<bool()>& isDone, float seconds);
    void Stand(float seconds);

private:
    bool Reach(const Collider& zone, Goal::Side side);
    /// False when the hero makes no headway, too.
    bool Follow(const std::vector<Vec3>& corners, const Goal& goal);
    void Wriggle();
    /// `CanMove` for every frame.
    bool CanStillMove() const;
    Vec3 Position() const;

    Hands& _hands;
    Ref<MainHeroView> _hero;
    Ref<IJoystick> _joystick;
    IUiScreenService& _screens;
    FloorPlan _floorPlan;
};

} // namespace cafe::Autoplay
