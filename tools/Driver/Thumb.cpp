/*
 * Holds one finger on the joystick and moves it about the resting place, running the game a frame
 * at a time so that the hero walks while the caller steers.
 */
#include "Driver/Thumb.h"

#include "Driver/Adverts.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"

namespace cafe
{

Vec2 Thumb::RestingPlace()
{
    return Vec2(Engine::Current().ScreenSize.Value()) * Vec2(0.5f, 0.35f);
}

bool Thumb::IsDown() const
{
    // Losing the focus takes every finger off the screen.
    const auto touches = Input::Get().Touches();
    // Without a finger this matches no touch.
    return std::any_of(touches.begin(), touches.end(), [this](const Touch& one) { return one.finger == _finger; });
}

Vec2 Thumb::PlaceFor(const MainHeroView& hero, Vec3 point)
{
    constexpr float Push = 40;
    // The conjugate undoes the stick's rotation, turning a world direction into a stick direction;
    // height is dropped.
    const Vec3 way = glm::conjugate(hero.StickToWorld()) * (point - hero.Object().Position());
    return RestingPlace() + Vec2(Normalized({way.x, way.z, 0})) * Push;
}

void Thumb::Steer(const MainHeroView& hero, Vec3 point)
{
    CloseInterstitial(_driver);
    if (!IsDown())
    {
        _finger = _driver.FreeFinger();
        Input::Get().Feed({*_finger, TouchPhase::Down, RestingPlace()});
    }
    _driver.Send({*_finger, TouchPhase::Move, PlaceFor(hero, point)});
}

void Thumb::Rest()
{
    if (IsDown())
        Input::Get().Feed({*_finger, TouchPhase::Move, RestingPlace()});
    _driver.RunFrames();
}

void Thumb::Lift()
{
    // Emptied before sending, so a second Lift, as from the destructor, does nothing.
    if (const auto finger = std::exchange(_finger, std::nullopt))
        _driver.Send({*finger, TouchPhase::Up, RestingPlace()});
}

} // namespace cafe
