#pragma once

#include "Game/Core/AppStates/AAppState.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Loaders/TutorialLoader.h"
#include "Game/Core/Services/CommonDataService.h"
#include "Game/Core/Services/PopupService.h"

namespace cafe
{

// States that the start-up does not register: the cafe has no winning or losing, and teaches as it is played.

class AppStateBootstrap final : public AAppState
{
public:
    Task<> OnEnterAsync() override { co_return; }
};

class AppStateWin final : public AAppState
{
public:
    void Inject(Resolver& resolver) override;
    Task<> OnEnterAsync() override;

private:
    void PlayNextLevel();

    Ref<ILevelController> _levelController;
};

class AppStateLose final : public AAppState
{
public:
    Task<> OnEnterAsync() override;
};

/// Shows a popup, and goes on to another state when it is closed. Its setup must name both.
class AppStatePopup final : public AAppState
{
public:
    AppStatePopup& SetTutorialPopup(std::string tutorialTag);

    template <class T> AppStatePopup& SetNextState(std::function<void(T&)> stateSetup = {})
    {
        _postPopupCloseTask = [this, stateSetup] { return _appStateService->GoToStateAsync<T>(stateSetup); };
        return *this;
    }

    void Inject(Resolver& resolver) override;
    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override;

private:
    Ref<IPopupService> _popupService;
    Ref<ITutorialLoader> _tutorialLoader;
    Ref<ICommonDataService> _commonDataService;
    /// A setup runs before the exit of the visit that it may follow, so the two tags are kept apart.
    std::string _requestedTag;
    std::string _shownTag;
    AsyncAction _postPopupCloseTask;
};

} // namespace cafe
