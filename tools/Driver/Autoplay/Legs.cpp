/*
 * Walks the hero into and out of zones by steering the joystick, and lets him stand there. `Reach`
 * plans a way with the floor plan, `Follow` steers along its corners, and a failed attempt leads
 * to a new plan from wherever the hero has got to. Before every further frame the loops ask
 * whether the hero can still be moved, so an interruption ends them with false, while a hero who
 * is merely stuck ends in an exception.
 */
#include "Driver/Autoplay/Legs.h"

#include "Driver/Running.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/ScreenCover.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/JoystickInput/IJoystick.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe::Autoplay
{
namespace
{

constexpr int FramesBetweenGlances = 15;
constexpr float AtTheCorner = 0.15f;
/// The seconds that a stretch may take beyond its length.
constexpr float Patience = 0.4f;
constexpr int MostAttempts = 8;
constexpr int WriggleFrames = 12;

} // namespace

Legs::Legs(Hands& hands)
    : _hands(hands), _hero(Running::Get<IMainHero>().GetMainHeroView()), _joystick(Running::Get<IJoystick>()),
      _screens(Running::Get<IUiScreenService>())
{
}

bool Legs::CanMove() const
{
    return _hero && _joystick->IsActive() && !ScreenCover::IsAnyUp() && _screens.IsShowing<IMainGameModeScreen>() &&
           !Ui::ObjectAt(Thumb::RestingPlace());
}

bool Legs::CanStillMove() const
{
    // The cheap tests run on each call, the full one only on every fifteenth frame, so a panel
    // without a cover may go unnoticed for up to 14 frames.
    return _hero && _joystick->IsActive() && !ScreenCover::IsAnyUp() &&
           (Time::Frame() % FramesBetweenGlances != 0 || CanMove());
}

Vec3 Legs::Position() const
{
    return _hero->Object().Position();
}

bool Legs::IsInside(const Collider& zone) const
{
    return zone.WorldShape().Touches(_hero->Trigger->WorldShape());
}

bool Legs::GoInto(const Collider& zone)
{
    return Reach(zone, Goal::Side::Inside);
}

bool Legs::StepOutOf(const Collider& zone)
{
    return !IsInside(zone) || Reach(zone, Goal::Side::Outside);
}

bool Legs::EnterAfresh(const Collider& zone)
{
    return StepOutOf(zone) && GoInto(zone);
}

bool Legs::Reach(const Collider& zone, Goal::Side side)
{
    const Goal goal{zone.WorldShape(), side};
    const std::string name = zone.Object().Path();
    for (int attempt = 0; attempt < MostAttempts; ++attempt)
    {
        if (goal.DistanceFrom(Position()) <= 0)
            return true;
        const std::vector<Vec3> corners = _floorPlan.FindWay(Position(), goal);
        // No corners at all make this fail at once, which uses up an attempt like any other
        // failure.
        if (Follow(corners, goal))
            return true;
        // The first failure only plans again from the new position; from the second on, a random
        // push comes first.
        if (attempt > 0)
            Wriggle();
        if (!CanMove())
            return false;
    }
    throw std::runtime_error(
        fmt::format("the hero finds no way from ({:.1f}, {:.1f}) to {}", Position().x, Position().z, name));
}

bool Legs::Follow(const std::vector<Vec3>& corners, const Goal& goal)
{
    for (const Vec3& corner : corners)
    {
        const bool isLast = &corner == &corners.back();
        // Each corner has its own deadline: 3 units at a speed of 5 allow 0.6 + 0.4 = 1 second.
        const float due = _hands.Now() + FlatDistance(Position(), corner) / _hero->MovementSpeed + Patience;
        // At the last corner only the goal itself, the deadline or an interruption ends the loop;
        // being near is not enough.
        while (isLast || FlatDistance(Position(), corner) > AtTheCorner)
        {
            _hands.Steer(*_hero, corner);
            if (!CanStillMove() || _hands.Now() > due)
                return false;
            if (goal.DistanceFrom(Position()) <= 0)
                return true;
        }
    }
    return false;
}

void Legs::Wriggle()
{
    const Vec3 anywhere(_hands.Dice().Float(-1.0f, 1.0f), 0, _hands.Dice().Float(-1.0f, 1.0f));
    // The offset is added to the current position each frame, so the heading stays the same
    // throughout.
    for (int frame = 0; frame < WriggleFrames && CanStillMove(); ++frame)
        _hands.Steer(*_hero, Position() + anywhere);
}

bool Legs::StandUntil(const std::function<bool()>& isDone, float seconds)
{
    // The condition is asked before each frame of rest, so one that already holds costs no time.
    for (const float end = _hands.Now() + seconds; _hands.Now() < end && CanStillMove(); _hands.Rest())
    {
        if (isDone())
            return true;
    }
    return false;
}

void Legs::Stand(float seconds)
{
    StandUntil([] { return false; }, seconds);
}

} // namespace cafe::Autoplay
