/*
 * Shows the loading screen, waits for the load that the setup chose, and then, in the post-enter
 * step, moves on to play or to the menu. The loading mode lasts for one successful load, so a
 * setup must choose it again before the next entry. The next state, roadmap, level and animation
 * flags keep their last values.
 */
#include "Game/Core/AppStates/AppStateLevelLoading.h"

#include "Game/Core/AppStates/AppStateInGame.h"
#include "Game/Core/AppStates/AppStateMenu.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

AppStateLevelLoading& AppStateLevelLoading::SetLevelManually(std::string database, int level,
                                                             bool instantlyShowAnimation, bool instantlyHideAnimation)
{
    _roadmap = std::move(database);
    _level = level;
    _instantlyShowAnimation = instantlyShowAnimation;
    _instantlyHideAnimation = instantlyHideAnimation;
    return Set(LoadingMode::ManualLevel);
}

AppStateLevelLoading& AppStateLevelLoading::Set(LoadingMode mode)
{
    _loadingMode = mode;
    return *this;
}

AppStateLevelLoading& AppStateLevelLoading::Set(NextState state)
{
    _nextState = state;
    return *this;
}

void AppStateLevelLoading::Inject(Resolver& resolver)
{
    AAppState::Inject(resolver);
    resolver.Fill(_levelController);
}

Task<> AppStateLevelLoading::OnEnterAsync()
{
    if (_loadingMode == LoadingMode::None)
        throw std::logic_error("Loading mode wasn't specified");
    // SetLevelManually does not choose a next state. If no setup has ever chosen one, the entry
    // warns and goes on to the level.
    if (_nextState == NextState::None)
    {
        Log::Warning("Next state wasn't specified");
        _nextState = NextState::Level;
    }

    co_await ShowLoadingScreen(_instantlyShowAnimation, _instantlyHideAnimation);
    if (_loadingMode == LoadingMode::LastOpenedLevel)
        co_await _levelController->LoadLastOpenedLevel();
    else if (_loadingMode == LoadingMode::NextLevel)
        co_await _levelController->LoadNextLevel();
    else
        co_await _levelController->LoadLevel(_roadmap, _level);
    // Reached only when the load succeeds. After an exception the mode stays as it was set.
    _loadingMode = LoadingMode::None;
}

Task<> AppStateLevelLoading::OnPostEnterAsync()
{
    if (_nextState == NextState::Level)
        return _appStateService->GoToStateAsync<AppStateInGame>(&AppStateInGame::PrepareInstantly);
    // The menu runs this action after its own entry. The captured pointer still holds then,
    // because a state object lives for the whole run.
    return _appStateService->GoToStateAsync<AppStateMenu>(
        [this](AppStateMenu& menu) { menu.SetPostEnterAction([this] { return ShowLoadingScreen(false, false); }); });
}

Task<> AppStateLevelLoading::ShowLoadingScreen(bool showInstantly, bool hideInstantly)
{
    co_await _screenService->ShowScreen<ILoadingScreen>({}, showInstantly, hideInstantly);
}

} // namespace cafe
