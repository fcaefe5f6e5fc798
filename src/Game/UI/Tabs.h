#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/UI/Slide.h"

/// Tabs over a list of cards.
namespace cafe::Tabs
{

/// The selected tab stands at its anchor in full colour; the others are sunk and shaded.
inline void Mark(Button& tab, UiRect& rect, bool isSelected)
{
    constexpr float Sink = 10;
    constexpr Color Shade{0.5f, 0.5f, 0.5f, 1};
    Slide::To(rect, {0, isSelected ? 0 : -Sink});
    tab.GetImage().SetColor(isSelected ? Color() : Shade);
}

/// Puts a list back to its start.
inline void Rewind(ScrollView& list)
{
    list.StopMovement();
    list.Content().SetAnchoredPosition({0, 0});
}

} // namespace cafe::Tabs
