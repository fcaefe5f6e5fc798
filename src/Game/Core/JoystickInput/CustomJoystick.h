#pragma once

#include "Game/Common/View.h"
#include "Game/Core/JoystickInput/IJoystick.h"

namespace cafe
{

class CanvasGroup;
class Image;
class UiRect;
struct Touch;

/// It sits on a canvas whose units are pixels, with the base anchored at the lower left corner.
class JoystickView final : public View
{
public:
    void Describe(Fields& fields) override;
    /// Puts it at the bottom middle of the screen, where it waits for a finger.
    void Rest() const;

    Ref<UiRect> JoystickBack;
    Ref<UiRect> JoystickKnob;
    /// In pixels.
    Vec2 JoystickSize;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> BackImage;
    Ref<Image> DotImage;

private:
    void OnCreate() override;

    /// When set, `JoystickSize` follows the screen: this share of its shorter side.
    float _shareOfScreen = 0;
};

/// A floating joystick: it appears under the first finger that touches the screen. An entry point of the level scope.
class CustomJoystick final : public virtual IJoystick,
                             public virtual IStartEntry,
                             public virtual IDisposable,
                             public Owner
{
public:
    /// Locks (false) or gives back (true) the level's joystick, for those who do not hold it.
    static inline Event<bool> OnSetActive;

    explicit CustomJoystick(JoystickView& view);

    void Start() override;
    void Dispose() override { GetLifetime().End(); }

    Vec2 Input() const override { return _input; }
    /// Fingers are followed while it is off too, so steering goes on at once when it comes back.
    void SetActiveState(bool state) override;
    bool IsActive() const override { return _isActive; }

private:
    void FingerDown(const Touch& touch);
    void FingerMove(const Touch& touch);
    void FingerUp(const Touch& touch);

    Ref<JoystickView> _view;
    std::optional<int> _movementFinger;
    Vec2 _movementAmount;
    Vec2 _input;
    bool _isActive = false;
};

} // namespace cafe
