#include "Driver/Thumb.h"

#include "Driver/Adverts.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"

namespace cafe
{
namespace
{

/// Clear of every button, and far enough from the edges for the joystick to centre on it.
Vec2 RestingPlace()
{
    return Vec2(Engine::Current().ScreenSize.Value()) * Vec2(0.5f, 0.35f);
}

} // namespace

void Thumb::Steer(const MainHeroView& hero, Vec3 point)
{
    constexpr float Push = 40;
    CloseInterstitial(_driver);
    const Vec3 way = glm::conjugate(hero.StickToWorld()) * (point - hero.Object().Position());
    const Vec2 stick = Normalized({way.x, way.z, 0});

    const auto touches = Input::Get().Touches();
    // Losing the focus takes every finger off the screen.
    if (std::none_of(touches.begin(), touches.end(), [this](const Touch& one) { return one.finger == _finger; }))
    {
        _finger = _driver.FreeFinger();
        Input::Get().Feed({*_finger, TouchPhase::Down, RestingPlace()});
    }
    _driver.Send({*_finger, TouchPhase::Move, RestingPlace() + stick * Push});
}

void Thumb::Lift()
{
    if (const auto finger = std::exchange(_finger, std::nullopt))
        _driver.Send({*finger, TouchPhase::Up, RestingPlace()});
}

} // namespace cafe
