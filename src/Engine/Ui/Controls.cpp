/*
 * Turns pointer events into clicks, switches and slider values. `Control::OnPointer` tracks the
 * press and passes the event to the subclass's `Operate` only while interactable. Toggle and
 * slider store and show a new value before they raise their event, so handlers see the finished
 * state.
 */
#include "Engine/Ui/Controls.h"

#include "Engine/Ui/Arranger.h"

namespace cafe
{

REGISTER_TYPE(Button);
REGISTER_TYPE(Toggle);
REGISTER_TYPE(Slider);

void Control::Describe(Fields& fields)
{
    fields.Add("Interactable", _interactable);
    DESCRIBE(fields, PressedScale, DisabledSprite);
}

void Control::OnPointer(const PointerEvent& event)
{
    // Tracked even while not interactable, so that a finger lifted meanwhile does not leave the
    // control pressed.
    if (event.action == PointerAction::Down)
        _pressed = true;
    else if (event.action == PointerAction::Up || event.action == PointerAction::Exit)
        _pressed = false;
    if (_interactable)
        Operate(event);
}

const Texture* Control::Look(const Texture* sprite) const
{
    constexpr std::string_view Extension = ".png";
    if (!_interactable && DisabledSprite)
        return DisabledSprite.Get();
    if (!IsPressed() || !sprite || !sprite->Path().ends_with(Extension))
        return sprite;
    std::string twin = sprite->Path();
    // Goes in before the extension: "ui/ok.png" becomes "ui/ok_pressed.png". Without such a file
    // the plain sprite stays.
    twin.insert(twin.size() - Extension.size(), "_pressed");
    return Assets::Exists(twin) ? &Assets::Get<Texture>(twin) : sprite;
}

Stream<> Button::OnClick() const
{
    // Ties the subscriptions to `_listeners`, so that restarting it ends them together.
    return Removable(_clicked, _listeners);
}

void Button::Click()
{
    if (IsRunning() && IsInteractable())
        _clicked.Raise();
}

void Button::Operate(const PointerEvent& event)
{
    if (event.action == PointerAction::Click)
        Click();
}

void Toggle::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields.Add("IsOn", _isOn);
    fields.Add("OnMark", _onMark);
    fields.Add("OffMark", _offMark);
}

void Toggle::SetOn(bool on)
{
    if (on == _isOn)
        return;
    SetOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

// Does not return early on an equal value: `OnEnable` relies on it to bring the marks in line with
// the stored state.
void Toggle::SetOnWithoutNotify(bool on)
{
    _isOn = on;
    if (_onMark)
        _onMark->SetActive(on);
    if (_offMark)
        _offMark->SetActive(!on);
}

void Toggle::Operate(const PointerEvent& event)
{
    if (event.action == PointerAction::Click)
        SetOn(!_isOn);
}

void Slider::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields.Add("Value", _value);
    fields.Add("Min", _min);
    fields.Add("Max", _max);
    fields.Add("WholeNumbers", _wholeNumbers);
    fields.Add("Fill", _fill);
    fields.Add("Handle", _handle);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping: with whole numbers, 7.3 on a slider at 7 raises
    // nothing.
    if (_value != before)
        OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    // In this order a value that is not a number, such as 0 of 0, becomes the minimum.
    value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    if (std::exchange(_value, value) != value)
        Show();
}

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max;
    // Needed even if the value still fits, since `SetValue` redraws only on a change: 5 moves from
    // half of 0 to 10 to a quarter of 0 to 20.
    Show();
    SetValue(_value);
}

void Slider::Show()
{
    const float share = _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0;
    if (_fill)
        _fill->SetAnchors({0, 0}, {share, 1});
    if (_handle)
        _handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::Operate(const PointerEvent& event)
{
    if (event.action != PointerAction::Down && event.action != PointerAction::Drag)
        return;
    SceneObject& track = *_handle->Object().Parent();
    // Asked before the touch is converted, because it may run a layout that moves the track.
    const Rect area = Arranger::AreaOf(track);
    // On a track from -100 to 100, a touch at 50 is a share of 0.75, or 7.5 in a range of 0 to 10.
    // `SetValue` clamps touches beyond the ends.
    SetValue(Lerp(_min, _max, (track.ToLocal(Vec3(event.position, 0)).x - area.min.x) / area.Size().x));
}

} // namespace cafe
