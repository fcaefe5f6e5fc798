#pragma once

#include "Driver/Driver.h"

namespace cafe
{

class MainHeroView;

/// A player's thumb on the joystick. It is lifted when this goes.
class Thumb
{
public:
    explicit Thumb(Driver& driver) : _driver(driver) {}
    Thumb(const Thumb&) = delete;
    Thumb& operator=(const Thumb&) = delete;
    ~Thumb() { Lift(); }

    /// Pushes the stick the way that takes the hero towards `point`, and runs a frame.
    void Steer(const MainHeroView& hero, Vec3 point);
    /// Lets the stick back to its middle without leaving the screen, and runs a frame.
    void Rest();
    /// Runs a frame if it was down.
    void Lift();
    bool IsDown() const;

    /// Clear of every button, and far enough from the edges for the joystick to centre on it.
    static Vec2 RestingPlace();
    /// Where a thumb that came down on the resting place takes the hero towards `point`.
    static Vec2 PlaceFor(const MainHeroView& hero, Vec3 point);

private:
    Driver& _driver;
    std::optional<int> _finger;
};

/// The distance over the floor.
inline float FlatDistance(Vec3 from, Vec3 to)
{
    return glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

} // namespace cafe
