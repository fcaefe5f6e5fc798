#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Ui/Ui.h"

/// A player's fingers, for tests of screens. What they do takes effect in the next frame.
namespace cafe::Fingers
{

inline void Down(Vec2 point, int finger = 0)
{
    Input::Get().Feed({finger, TouchPhase::Down, point});
}

inline void Move(Vec2 point, int finger = 0)
{
    Input::Get().Feed({finger, TouchPhase::Move, point});
}

inline void Up(Vec2 point, int finger = 0)
{
    Input::Get().Feed({finger, TouchPhase::Up, point});
}

inline void Tap(Vec2 point, int finger = 0)
{
    Down(point, finger);
    Up(point, finger);
}

/// Throws unless a control of that name can be tapped now.
inline Vec2 CenterOf(std::string_view name)
{
    for (const Ui::VisibleControl& control : Ui::VisibleControls())
    {
        if (control.name == name && control.CanBeTapped())
            return control.center;
    }
    throw std::runtime_error(fmt::format("{} cannot be tapped", name));
}

inline void Tap(std::string_view name)
{
    Tap(CenterOf(name));
}

} // namespace cafe::Fingers
