/*
 * Turns one finger's movement into a steering vector. The finger handlers keep the raw amount, and
 * a callback run every frame copies it to what Input returns, or zero while the joystick is off or
 * a cover is up. The raw amount survives such a break, so a finger still held steers again
 * afterwards.
 */
#include "Game/Core/JoystickInput/CustomJoystick.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenCover.h"
#include "Engine/Ui/Ui.h"

namespace cafe
{

REGISTER_TYPE(JoystickView);

void JoystickView::Describe(Fields& fields)
{
    DESCRIBE(fields, JoystickBack, JoystickKnob, JoystickSize, canvasGroup, BackImage, DotImage, _shareOfScreen);
}

void JoystickView::OnCreate()
{
    if (_shareOfScreen <= 0)
        return;
    Engine::Current().ScreenSize.Subscribe(*this, [this](Vec2 screen) {
        // On a 1080 by 1920 screen a share of 0.3 gives a square of 324, which Rest puts at (540,
        // 324).
        JoystickSize = Vec2(std::min(screen.x, screen.y) * _shareOfScreen);
        JoystickBack->SetSize(JoystickSize);
        Rest();
    });
}

void JoystickView::Rest() const
{
    if (_shareOfScreen > 0)
        JoystickBack->SetAnchoredPosition({Engine::Current().ScreenSize.Value().x / 2, JoystickSize.y});
}

CustomJoystick::CustomJoystick(JoystickView& view) : _view(view)
{
    GetLifetime().EndWith(view);
    EveryFrame().Subscribe(*this, [this] { _input = _isActive && !ScreenCover::IsAnyUp() ? _movementAmount : Vec2(); });
}

void CustomJoystick::Start()
{
    SetActiveState(true);
    OnSetActive.Subscribe(*this, [this](bool state) { SetActiveState(state); });
    // Qualified because the member function Input hides the class name here.
    const auto& fingers = cafe::Input::Get();
    fingers.OnFingerDown.Subscribe(*this, [this](const Touch& touch) { FingerDown(touch); });
    fingers.OnFingerMove.Subscribe(*this, [this](const Touch& touch) { FingerMove(touch); });
    fingers.OnFingerUp.Subscribe(*this, [this](const Touch& touch) { FingerUp(touch); });
}

void CustomJoystick::SetActiveState(bool state)
{
    _isActive = state;
    // Otherwise it would come back on top of the button that closed the last screen.
    if (state && !_movementFinger)
        _view->Rest();
    _view->canvasGroup->Alpha = state ? 1 : 0;
    _view->BackImage->SetEnabled(state);
    _view->DotImage->SetEnabled(state);
}

void CustomJoystick::FingerDown(const Touch& touch)
{
    const Vec2 screen = Engine::Current().ScreenSize.Value();
    // A second finger is ignored until the first is lifted.
    if (_movementFinger || touch.position.x > screen.x || ScreenCover::IsAnyUp())
        return;
    _movementFinger = touch.finger;
    _movementAmount = {};
    _view->canvasGroup->Alpha = 1;

    const Vec2 half = _view->JoystickSize / 2.0f;
    // Keeps the base from leaving the screen at the top, and the maximum below does so at the left
    // and bottom. With a size of 324, a touch at (50, 800) puts the centre at (162, 800).
    const Vec2 notTooHigh(touch.position.x, std::min(touch.position.y, screen.y - half.y));
    _view->JoystickBack->SetSize(_view->JoystickSize);
    _view->JoystickBack->SetAnchoredPosition(glm::max(notTooHigh, half));
}

void CustomJoystick::FingerMove(const Touch& touch)
{
    // An empty _movementFinger differs from every finger, so this also drops moves that no
    // accepted touch began.
    if (_movementFinger != touch.finger)
        return;
    const float radius = _view->JoystickSize.x / 2;
    Vec2 offset = touch.position - _view->JoystickBack->AnchoredPosition();
    // Only an offset longer than the radius is normalized, so a zero one is never divided by its
    // length. With a radius of 162, an offset of 81 gives 0.5 and one of 300 gives 1.
    if (glm::length(offset) > radius)
        offset = glm::normalize(offset) * radius;
    _view->JoystickKnob->SetAnchoredPosition(offset);
    _movementAmount = offset / radius;
}

void CustomJoystick::FingerUp(const Touch& touch)
{
    if (_movementFinger != touch.finger)
        return;
    _movementFinger.reset();
    _movementAmount = {};
    _view->JoystickKnob->SetAnchoredPosition({});
    // Hidden until the next accepted touch or the next SetActiveState(true).
    _view->canvasGroup->Alpha = 0;
}

} // namespace cafe
