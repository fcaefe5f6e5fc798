/*
 * Lets callers ask for a popup by its type, prepare it and get it back as that type. The public
 * template turns the typed setup into one for any popup, and the virtual Show does the loading and
 * showing.
 */
#pragma once

#include "Game/Core/Loaders/PopupLoader.h"

namespace cafe
{

/// Shows popups and remembers the last one. A hidden popup stays loaded.
class IPopupService : public virtual Interface
{
public:
    template <std::derived_from<IPopup> T> Task<Ref<T>> ShowPopup(std::function<void(T&)> popupSetup = {})
    {
        return ShowAs<T>(OwnerOf(*this), *this, std::move(popupSetup));
    }

    virtual Task<> HideCurrentPopup() = 0;

protected:
    virtual Task<Ref<IPopup>> Show(PopupKey key, std::function<void(IPopup&)> setup) = 0;

private:
    template <class T> static Task<Ref<T>> ShowAs(Lifetime&, IPopupService& service, std::function<void(T&)> setup)
    {
        // This wrapper can be called even when the caller gave no setup, which matters because
        // Show calls it without a check.
        const Ref<IPopup> shown = co_await service.Show(PopupKey::Of<T>(), [setup](IPopup& popup) {
            if (setup)
                setup(dynamic_cast<T&>(popup));
        });
        co_return shown.As<T>();
    }
};

class PopupService final : public virtual IPopupService, public Owner
{
public:
    explicit PopupService(IPopupLoader& popupLoader) : _popupLoader(popupLoader) {}

    Task<> HideCurrentPopup() override;

private:
    Task<Ref<IPopup>> Show(PopupKey key, std::function<void(IPopup&)> setup) override;

    IPopupLoader& _popupLoader;
    // Replaced by each new popup and emptied once HideCurrentPopup has hidden it.
    Ref<IPopup> _currentPopup;
};

} // namespace cafe
