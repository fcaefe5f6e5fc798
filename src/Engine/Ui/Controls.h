#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Pointer.h"

namespace cafe
{

/// Something that the player operates. While it is held it shrinks to "PressedScale" and the image on its object shows
/// the sprite's "_pressed" twin, or darkens. While it is not interactable that image shows "DisabledSprite", if there
/// is one, and the control greys.
class Control : public PointerTarget
{
public:
    void Describe(Fields& fields) override;
    void OnPointer(const PointerEvent& event) override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _pressed && _interactable; }
    /// The image on its own object.
    Image& GetImage() const { return Object().Get<Image>(); }

    /// What its image shows in place of `sprite` just now.
    const Texture* Look(const Texture* sprite) const;

    float PressedScale = 0.95f;
    Ref<Texture> DisabledSprite;

protected:
    /// Hears only what happens while the control is interactable.
    virtual void Operate(const PointerEvent& event) = 0;
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
};

/// Fires when the finger that pressed it is lifted over it.
class Button : public Control
{
public:
    Stream<> OnClick() const;
    /// Ends every subscription to `OnClick`, whoever made it.
    void RemoveAllListeners() { _listeners.Restart(*this); }
    /// As if it had been tapped: does nothing unless it is running and interactable.
    void Click();

protected:
    void Operate(const PointerEvent& event) override;

private:
    Event<> _clicked;
    mutable Lifetime _listeners;
};

/// A switch. Its "OnMark" object is active while it is on, and its "OffMark" while it is off.
class Toggle final : public Control
{
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    Event<bool> OnValueChanged;

protected:
    void OnEnable() override { SetOnWithoutNotify(_isOn); }
    void Operate(const PointerEvent& event) override;

private:
    bool _isOn = false;
    Ref<SceneObject> _onMark;
    Ref<SceneObject> _offMark;
};

/// A value between "Min" and "Max". "Fill" stretches, and "Handle" travels, across their parents. Without a handle it
/// is a progress bar and takes no touches.
class Slider final : public Control
{
public:
    Slider() { PressedScale = 1; }

    void Describe(Fields& fields) override;
    bool TakesTouches() const override { return static_cast<bool>(_handle); }
    bool WantsDrag(Vec2) const override { return IsInteractable(); }

    float Value() const { return _value; }
    /// Clamps it to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    Event<float> OnValueChanged;

protected:
    void OnEnable() override { Show(); }
    void Operate(const PointerEvent& event) override;

private:
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<UiRect> _fill;
    Ref<UiRect> _handle;
};

} // namespace cafe
