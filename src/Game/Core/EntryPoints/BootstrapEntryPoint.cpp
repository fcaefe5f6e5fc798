/*
 * Starts the services one after another, then registers the app states and enters the menu. Each
 * step is awaited, so a service begins only when the one before it is ready.
 */
#include "Game/Core/EntryPoints/BootstrapEntryPoint.h"

#include "Game/Core/AppStates/AppStateInGame.h"
#include "Game/Core/AppStates/AppStateLevelLoading.h"
#include "Game/Core/AppStates/AppStateMenu.h"
#include "Game/SDK/AnalyticsSdkService.h"

namespace cafe
{

void BootstrapEntryPoint::Inject(Resolver& resolver)
{
    resolver.Fill(_uiScreenService, _appStateService, _settingsService, _levelLoader, _commonDataService);
}

Task<> BootstrapEntryPoint::StartAsync()
{
    AnalyticsSdkService::Initialize();
    co_await _settingsService->InitializeAsync();
    co_await _commonDataService->Initialize();
    co_await _levelLoader->InitializeAsync();
    co_await _uiScreenService->InitializeAsync();

    // All three states are registered before the first transition, so the menu is known when it is
    // asked for.
    _appStateService->RegisterState(Share<AppStateMenu>());
    _appStateService->RegisterState(Share<AppStateLevelLoading>());
    _appStateService->RegisterState(Share<AppStateInGame>());
    co_await _appStateService->GoToStateAsync<AppStateMenu>();
}

} // namespace cafe
