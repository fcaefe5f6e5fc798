/*
 * Opens the home screen on entry and moves between the menu screens as the player asks. A screen
 * that is shown goes through SetupScreenBindings, which ties its requests to another screen or to
 * the loading of a level. Showing a screen is detached, so the entry does not wait for the home
 * screen.
 */
#include "Game/Core/AppStates/AppStateMenu.h"

#include "Game/Core/AppStates/AppStateLevelLoading.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

AppStateMenu& AppStateMenu::SetPostEnterAction(AsyncAction postEnterAction)
{
    _postEnterAction = std::move(postEnterAction);
    return *this;
}

Task<> AppStateMenu::OnEnterAsync()
{
    _screenService->ShowScreenAsNonUnloadable<IHomeScreen>([this](IUiScreen& home) { SetupScreenBindings(home); })
        .Detach();
    co_return;
}

template <class T> void AppStateMenu::SetTargetScreen()
{
    _screenService->ShowScreen<T>([this](IUiScreen& screen) { SetupScreenBindings(screen); }).Detach();
}

void AppStateMenu::SetupScreenBindings(IUiScreen& screen)
{
    // The last screen can leave bindings that never fired. After a tap on back in the settings,
    // for example, the apply binding is still waiting, and it has to go before the new screen is
    // bound.
    DropBindings();
    const auto goHome = [this] { SetTargetScreen<IHomeScreen>(); };

    if (const auto* home = dynamic_cast<IHomeScreen*>(&screen))
    {
        Bind(home->OnLevelScreenRequested(), [this] {
            Log::Info("ILevelsScreen");
            SetTargetScreen<ILevelsScreen>();
        });
        Bind(home->OnSettingsRequested(), [this] {
            Log::Info("ISettingsScreen");
            SetTargetScreen<ISettingsScreen>();
        });
    }
    if (const auto* shop = dynamic_cast<IShopScreen*>(&screen))
        Bind(shop->OnBackRequested(), goHome);
    if (const auto* settings = dynamic_cast<ISettingsScreen*>(&screen))
    {
        Bind(settings->OnBackRequested(), goHome);
        Bind(settings->OnApplyRequested(), goHome);
    }
    if (const auto* levels = dynamic_cast<ILevelsScreen*>(&screen))
    {
        Bind(levels->OnBackRequested(), goHome);
        Bind(levels->OnSelectLevel(), [this](const std::string& roadmap, int level) { PlayLevel(roadmap, level); });
    }
    if (const auto* authentication = dynamic_cast<IAuthenticationScreen*>(&screen))
        Bind(authentication->OnCloseRequested(), goHome);
}

void AppStateMenu::PlayLevel(const std::string& roadmap, int level)
{
    // The roadmap is copied into the setup, because the reference passed in need not outlive this
    // call. Both flags are true, so the loading screen comes and goes without animation.
    const auto setup = [roadmap, level](AppStateLevelLoading& state) {
        state.SetLevelManually(roadmap, level, true, true);
    };
    _appStateService->GoToStateAsync<AppStateLevelLoading>(setup).Detach();
}

} // namespace cafe
