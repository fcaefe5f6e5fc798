#pragma once

#include "Engine/Ui/Ui.h"

/// How panels and tabs move: in half a second, with a small overshoot. A slide ends the one that is under way.
namespace cafe::Slide
{

Tween To(UiRect& rect, Vec2 position);
/// For a window that is anchored in the middle of the screen. The distance is in heights of the screen.
Tween ToScreens(UiRect& window, Vec2 screenHeights);

// For a sheet whose middle is anchored to the bottom edge of the screen, and which comes up from below it.
void SheetIn(UiRect& sheet);
void SheetOut(UiRect& sheet);

} // namespace cafe::Slide
