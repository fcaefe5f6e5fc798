/*
 * Declares the start-up entry point, whose services arrive through Inject instead of a
 * constructor.
 */
#pragma once

#include "Game/Core/AppStates/AppStateService.h"
#include "Game/Core/LevelsLoader/LevelLoader.h"
#include "Game/Core/Services/CommonDataService.h"
#include "Game/Core/Services/ISettingsService.h"
#include "Game/Core/Services/IUiScreenService.h"

namespace cafe
{

/// Brings the game from nothing to its menu.
class BootstrapEntryPoint final : public Owner, public virtual IAsyncStartEntry, public virtual IInjectable
{
public:
    // Has to run before StartAsync, which uses all five references without checking them.
    void Inject(Resolver& resolver) override;
    Task<> StartAsync() override;

private:
    Ref<IUiScreenService> _uiScreenService;
    Ref<IAppStateService> _appStateService;
    Ref<ISettingsService> _settingsService;
    Ref<ILevelLoader> _levelLoader;
    Ref<ICommonDataService> _commonDataService;
};

} // namespace cafe
