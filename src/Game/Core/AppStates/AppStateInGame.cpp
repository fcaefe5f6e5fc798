/*
 * Shows the main game screen over the current level and unpauses the level once that call
 * completes. Leaving pauses the level and starts its release. The setters return the state, so a
 * setup can chain them before the entry.
 */
#include "Game/Core/AppStates/AppStateInGame.h"

#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe
{

AppStateInGame& AppStateInGame::SetPostEnterAction(AsyncAction postEnterAction)
{
    _postEnterAction = std::move(postEnterAction);
    return *this;
}

AppStateInGame& AppStateInGame::PrepareInstantly()
{
    _prepareInstantly = true;
    return *this;
}

void AppStateInGame::Inject(Resolver& resolver)
{
    AAppState::Inject(resolver);
    resolver.Fill(_levelController);
}

Task<> AppStateInGame::OnEnterAsync()
{
    const Ref<ILevelContext> context = _levelController->CurrentLevelContext();
    if (!context.As<IMainGameMode>())
        throw std::logic_error(fmt::format("Not supported game mode {}", context ? OwnerOf(*context).ClassName() : ""));

    co_await _screenService->ShowScreen<IMainGameModeScreen>({}, _prepareInstantly, _prepareInstantly);
    // One request covers one entry; later entries animate again unless they are asked not to.
    _prepareInstantly = false;
    context->Unpause();
}

Task<> AppStateInGame::OnExitAsync()
{
    if (const Ref<ILevelContext> context = _levelController->CurrentLevelContext())
        context->Pause();
    // Detached, so the exit does not wait for the level to be released.
    _levelController->RealeseCurrentLevel().Detach();
    co_return;
}

} // namespace cafe
