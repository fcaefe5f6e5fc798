/*
 * Keeps the setup of a level load between the call that requests it and the entry that uses it:
 * what to load, which state follows and how the loading screen appears. The setters return the
 * state, so a setup can chain them, as in SetNextLevel().SetNextStateLevel().
 */
#pragma once

#include "Game/Core/AppStates/AAppState.h"
#include "Game/Core/LevelController/ILevelController.h"

namespace cafe
{

/// Loads a level behind the loading screen and moves on by itself. Every entry needs a setup that names the level.
class AppStateLevelLoading final : public AAppState
{
public:
    // Selects the manual mode too. The roadmap and level are read in that mode alone, while the
    // two flags apply to the loading screen of every entry.
    AppStateLevelLoading& SetLevelManually(std::string database, int level, bool instantlyShowAnimation,
                                           bool instantlyHideAnimation);
    AppStateLevelLoading& SetNextLevel() { return Set(LoadingMode::NextLevel); }
    AppStateLevelLoading& SetLastOpenedLevel() { return Set(LoadingMode::LastOpenedLevel); }
    AppStateLevelLoading& SetNextStateMenu() { return Set(NextState::Menu); }
    AppStateLevelLoading& SetNextStateLevel() { return Set(NextState::Level); }

    void Inject(Resolver& resolver) override;
    Task<> OnEnterAsync() override;
    Task<> OnPostEnterAsync() override;

private:
    enum class LoadingMode
    {
        None,
        LastOpenedLevel,
        NextLevel,
        ManualLevel
    };

    enum class NextState
    {
        // An entry replaces this with Level and logs a warning.
        None,
        Menu,
        Level
    };

    AppStateLevelLoading& Set(LoadingMode mode);
    AppStateLevelLoading& Set(NextState state);
    Task<> ShowLoadingScreen(bool showInstantly, bool hideInstantly);

    Ref<ILevelController> _levelController;
    std::string _roadmap;
    int _level = 0;
    // An entry that finds None throws.
    LoadingMode _loadingMode = LoadingMode::None;
    NextState _nextState = NextState::None;
    bool _instantlyShowAnimation = false;
    bool _instantlyHideAnimation = false;
};

} // namespace cafe
