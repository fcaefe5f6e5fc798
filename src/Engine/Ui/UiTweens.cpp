/*
 * Builds tweens for interface components by handing `To` an owner, a getter, a setter, an end
 * value and a duration. Two templates make the accessor pair, one from a public field and one from
 * a class's own getter and setter. Fading a graphic writes its pair by hand, since alpha is only a
 * part of the colour.
 */
#include "Engine/Ui/UiTweens.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls.h"

namespace cafe::Tweens
{
namespace
{

template <class Target, class T> Tween OfField(Target& target, T Target::*field, T to, float seconds)
{
    // The lambdas capture what this reference refers to, the component's field, so they stay valid
    // after the return.
    T& value = target.*field;
    return To(
        target, [&value] { return value; }, [&value](T next) { value = next; }, to, seconds);
}

template <class Target, class T>
Tween OfProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds)
{
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T next) { (target.*set)(next); }, to,
        seconds);
}

} // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    return OfField(group, &CanvasGroup::Alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds)
{
    // The colour is read anew at each step and only its alpha replaced, so red, green and blue may
    // change meanwhile.
    const auto set = [&graphic](float next) { graphic.SetColor(graphic.GetColor().WithAlpha(next)); };
    return To(
        graphic, [&graphic] { return graphic.GetColor().a; }, set, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds)
{
    return OfProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(Image& image, float amount, float seconds)
{
    return OfField(image, &Image::FillAmount, amount, seconds);
}

Tween AnchoredMove(UiRect& rect, Vec2 to, float seconds)
{
    return OfProperty(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween Resize(UiRect& rect, Vec2 to, float seconds)
{
    // `OwnSize` pairs with `SetSize`; `Size` would count the stretch of a stretched axis twice.
    return OfProperty(rect, &UiRect::OwnSize, &UiRect::SetSize, to, seconds);
}

Tween Slide(Slider& slider, float value, float seconds)
{
    return OfProperty(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

} // namespace cafe::Tweens
