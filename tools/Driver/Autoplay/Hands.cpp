/*
 * Turns requests such as tapping a named control into touches sent to the driver. The thumb works
 * the joystick, and a free finger does the dragging. Taps, drags and each new landing of the thumb
 * go through `PrepareToPress` first, which counts presses and waits when a series gets too long.
 * Such a wait lets the screen change, so a tap looks its control up again afterwards.
 */
#include "Driver/Autoplay/Hands.h"

#include "Driver/Adverts.h"
#include "Engine/Ui/Ui.h"

namespace cafe::Autoplay
{
namespace
{

/// Presses that are less than `SeriesGap` apart count as a series.
constexpr int LongestSeries = 4;
constexpr float SeriesGap = 1.1f;
constexpr float TimeToSeeTheAnswer = 0.15f;

constexpr int MostDragsOneWay = 6;
constexpr int DragFrames = 12;
constexpr float DragShareOfScreen = 0.2f;

std::optional<Vec2> WhereToTap(std::string_view name)
{
    for (const Ui::VisibleControl& control : Ui::VisibleControls())
    {
        if (control.name == name && control.CanBeTapped())
            return control.center;
    }
    return std::nullopt;
}

std::optional<Vec2> WhereToGripTheList()
{
    for (const Ui::VisibleControl& control : Ui::VisibleControls())
    {
        if (!control.covered && control.control->Object().FindInParents<ScrollView>())
            return control.center;
    }
    return std::nullopt;
}

} // namespace

float Hands::Now() const
{
    return static_cast<float>(Time::Frame() - _firstFrame) * Driver::FrameTime;
}

void Hands::Steer(const MainHeroView& hero, Vec3 point)
{
    if (!_thumb.IsDown())
        PrepareToPress();
    _thumb.Steer(hero, point);
}

void Hands::Wait(float seconds)
{
    _thumb.Lift();
    _driver.RunFor(seconds);
}

bool Hands::TryTap(std::string_view control)
{
    // A control that is not there costs no frame, leaves the thumb where it is and does not count
    // in the series.
    if (!WhereToTap(control))
        return false;
    _thumb.Lift();
    PrepareToPress();
    // It may have moved or gone meanwhile.
    const std::optional<Vec2> point = WhereToTap(control);
    if (point)
    {
        _driver.Tap(*point);
        Wait(TimeToSeeTheAnswer);
    }
    return point.has_value();
}

bool Hands::ScrollAndTap(std::string_view control)
{
    const float stroke = static_cast<float>(Engine::Current().ScreenSize.Value().y) * DragShareOfScreen;
    for (int drags = 0; !TryTap(control); ++drags)
    {
        const std::optional<Vec2> grip = WhereToGripTheList();
        // Drags 0 to 5 go one way and 6 to 11 the other, with a try before each; after the twelfth
        // drag one last try is made.
        if (!grip || drags == 2 * MostDragsOneWay)
            return false;
        Drag(*grip, {0, drags < MostDragsOneWay ? stroke : -stroke});
    }
    return true;
}

void Hands::TellAge(int age)
{
    // The two helpers press through the driver, past the count in `PrepareToPress`, so the pauses
    // keep their touches out of a running series.
    Wait(SeriesGap);
    CloseInterstitial(_driver);
    Wait(SeriesGap);
    cafe::TellAge(_driver, age);
}

void Hands::Drag(Vec2 from, Vec2 by)
{
    PrepareToPress();
    const int finger = _driver.FreeFinger();
    _driver.Send({finger, TouchPhase::Down, from});
    for (int frame = 1; frame <= DragFrames; ++frame)
        _driver.Send({finger, TouchPhase::Move, from + by * (static_cast<float>(frame) / DragFrames)});
    // Held still for a moment, the list does not glide on.
    _driver.RunFrames(DragFrames);
    _driver.Send({finger, TouchPhase::Up, from + by});
    _driver.RunFrames(DragFrames);
}

void Hands::PrepareToPress()
{
    // After presses at 0, 0.3, 0.6 and 0.9 s the fifth waits until just past 2.0 s. The extra
    // frame puts the gap beyond `SeriesGap`, so the count restarts at 1.
    if (_quickPresses == LongestSeries)
        Wait(std::max(0.0f, _lastPress + SeriesGap - Now()) + Driver::FrameTime);
    _quickPresses = Now() - _lastPress < SeriesGap ? _quickPresses + 1 : 1;
    _lastPress = Now();
}

} // namespace cafe::Autoplay
