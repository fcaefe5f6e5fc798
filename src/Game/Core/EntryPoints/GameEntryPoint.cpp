/*
 * Checks that the scene is a cafe level, then readies the screens and shows the in-game one.
 */
#include "Game/Core/EntryPoints/GameEntryPoint.h"

#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe
{

GameEntryPoint::GameEntryPoint(ILevelContext& levelContext, IUiScreenService& uiScreenService)
    : _uiScreenService(uiScreenService)
{
    // The context is only tested, not kept; a wrong scene fails at construction.
    if (!dynamic_cast<IMainGameMode*>(&levelContext))
        throw std::logic_error("GameEntryPoint is not IMainGameMode");
}

Task<> GameEntryPoint::StartAsync()
{
    co_await _uiScreenService.InitializeAsync();
    co_await _uiScreenService.ShowScreen<IMainGameModeScreen>();
}

} // namespace cafe
