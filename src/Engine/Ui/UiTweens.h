#pragma once

#include "Engine/Tween/Tween.h"

namespace cafe
{

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class UiRect;

/// Each dies with the component that it moves.
namespace Tweens
{

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween AnchoredMove(UiRect& rect, Vec2 to, float seconds);
/// Moves `UiRect::OwnSize`.
Tween Resize(UiRect& rect, Vec2 to, float seconds);
Tween Slide(Slider& slider, float value, float seconds);

} // namespace Tweens

} // namespace cafe
