#pragma once

#include "Driver/Thumb.h"

namespace cafe::Autoplay
{

/// The autoplayer's only way of acting on the game: touches. It never presses often enough in a row to switch the
/// debug adverts off.
class Hands
{
public:
    explicit Hands(Driver& driver) : _driver(driver), _thumb(driver) {}

    /// Simulated seconds since these were made. They pass while the game's time is frozen, too.
    float Now() const;

    /// Each of these two runs a frame.
    void Steer(const MainHeroView& hero, Vec3 point);
    void Rest() { _thumb.Rest(); }

    /// Takes the thumb off the joystick and lets the time pass.
    void Wait(float seconds);
    /// False when no control of that name would answer.
    bool TryTap(std::string_view control);
    /// Scrolls the list on the screen until the control can be tapped. False when it never can.
    bool ScrollAndTap(std::string_view control);
    void TellAge(int age);

    RandomSource& Dice() { return _driver.Dice; }

private:
    void PrepareToPress();
    void Drag(Vec2 from, Vec2 by);

    Driver& _driver;
    Thumb _thumb;
    long _firstFrame = Time::Frame();
    float _lastPress = 0;
    int _quickPresses = 0;
};

} // namespace cafe::Autoplay
