#include "Game/UI/Slide.h"

namespace cafe
{

Tween Slide::To(UiRect& rect, Vec2 position)
{
    constexpr float SlideTime = 0.5f;
    Tweens::KillAll(rect);
    return Tweens::AnchoredMove(rect, position, SlideTime).SetEase(Ease::OutBack);
}

Tween Slide::ToScreens(UiRect& window, Vec2 screenHeights)
{
    // A small screen has fewer pixels than its canvas has units, too few to take a window out of sight.
    const float height = std::max(static_cast<float>(Engine::Current().ScreenSize.Value().y),
                                  window.Object().Parent()->Get<UiRect>().Height());
    return To(window, screenHeights * height);
}

void Slide::SheetIn(UiRect& sheet)
{
    To(sheet, {0, sheet.Height() / 2});
}

void Slide::SheetOut(UiRect& sheet)
{
    To(sheet, {0, -sheet.Height()});
}

} // namespace cafe
