/*
 * Loads, sets up and shows popups, one call after another.
 */
#include "Game/Core/Services/PopupService.h"

namespace cafe
{

Task<Ref<IPopup>> PopupService::Show(PopupKey key, std::function<void(IPopup&)> setup)
{
    const Ref<IPopup> popup = co_await _popupLoader.GetPopup(key);
    // Remembered before it is shown, so HideCurrentPopup can already reach it.
    _currentPopup = popup;
    setup(*popup);
    co_await popup->Show();
    co_return popup;
}

Task<> PopupService::HideCurrentPopup()
{
    if (!_currentPopup)
        co_return;
    co_await _currentPopup->Hide();
    _currentPopup = nullptr;
}

} // namespace cafe
