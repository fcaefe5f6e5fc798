#pragma once

#include "Engine/Ui/Ui.h"

/// A panel whose middle is anchored to the bottom edge of the screen, and which comes up from below it.
namespace cafe::SlidingSheet
{

inline constexpr float SlideTime = 0.5f;

inline void SlideIn(UiRect& sheet)
{
    Tweens::AnchoredMove(sheet, {0, sheet.Height() / 2}, SlideTime).SetEase(Ease::OutBack);
}

inline void SlideOut(UiRect& sheet)
{
    Tweens::AnchoredMove(sheet, {0, -sheet.Height()}, SlideTime).SetEase(Ease::OutBack);
}

} // namespace cafe::SlidingSheet
