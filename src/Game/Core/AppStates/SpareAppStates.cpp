/*
 * Enters by showing a win screen, a lose screen or a tutorial popup, and binds the player's answer
 * to a change of state. The popup state runs the transition that SetNextState stored, and its exit
 * hides the popup and releases the tutorial that the entry loaded.
 */
#include "Game/Core/AppStates/SpareAppStates.h"

#include "Game/Core/AppStates/AppStateInGame.h"
#include "Game/Core/AppStates/AppStateLevelLoading.h"
#include "Game/Popups/TutorialPopup.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

namespace
{
constexpr int WinReward = 50;
constexpr int WinCurrency = 100;
} // namespace

void AppStateWin::Inject(Resolver& resolver)
{
    AAppState::Inject(resolver);
    resolver.Fill(_levelController);
}

Task<> AppStateWin::OnEnterAsync()
{
    co_await _screenService->ShowScreen<IWinScreen>([this](IWinScreen& screen) {
        screen.SetReward(WinReward);
        screen.SetCurrentCurrency(WinCurrency);
        screen.SetLevel(_levelController->CurrentLevel().Value());
        Bind(screen.OnNextLevelRequested(), [this] { PlayNextLevel(); });
    });
}

void AppStateWin::PlayNextLevel()
{
    const auto setup = [](AppStateLevelLoading& state) { state.SetNextLevel().SetNextStateLevel(); };
    _appStateService->GoToStateAsync<AppStateLevelLoading>(setup).Detach();
}

Task<> AppStateLose::OnEnterAsync()
{
    co_await _screenService->ShowScreen<ILoseScreen>([this](ILoseScreen& screen) {
        Bind(screen.OnRetryRequested(), [this] { _appStateService->GoToStateAsync<AppStateInGame>().Detach(); });
    });
}

AppStatePopup& AppStatePopup::SetTutorialPopup(std::string tutorialTag)
{
    _requestedTag = std::move(tutorialTag);
    return *this;
}

void AppStatePopup::Inject(Resolver& resolver)
{
    AAppState::Inject(resolver);
    resolver.Fill(_popupService, _tutorialLoader, _commonDataService);
}

Task<> AppStatePopup::OnEnterAsync()
{
    // The tag and the transition are not cleared after a visit, so a later entry without a setup
    // repeats the last ones.
    if (_requestedTag.empty() || !_postPopupCloseTask)
        throw std::logic_error("The popup state needs a popup and a next state");
    // Fixes the tag for this visit. If a setup asks for tag B while A is on screen, the exit still
    // releases A.
    _shownTag = _requestedTag;

    const Ref<Tutorial> tutorial = co_await _tutorialLoader->LoadByTag(_shownTag);
    const Ref<ITutorialPopup> popup = co_await _popupService->ShowPopup<ITutorialPopup>(
        [tutorial](ITutorialPopup& shown) { shown.SetTutorial(tutorial); });
    Bind(popup->OnClosed(), [this] { _postPopupCloseTask().Detach(); });
}

Task<> AppStatePopup::OnExitAsync()
{
    // Goes before the hiding, so that a close event raised by it cannot start the stored
    // transition.
    DropBindings();
    co_await _popupService->HideCurrentPopup();
    // Only the first level's tutorial is recorded as shown.
    if (_shownTag == TutorialDatabase::FirstLevelTag)
        _commonDataService->SetTutorialShownStatus(true);
    _tutorialLoader->Release(_shownTag);
}

} // namespace cafe
