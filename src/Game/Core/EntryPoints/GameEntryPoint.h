#pragma once

#include "Game/Core/LevelController/ILevelContext.h"
#include "Game/Core/Services/IUiScreenService.h"

namespace cafe
{

/// Starts a game scene that was opened by itself: it shows the in-game screen.
class GameEntryPoint final : public Owner, public virtual IAsyncStartEntry
{
public:
    GameEntryPoint(ILevelContext& levelContext, IUiScreenService& uiScreenService);

    Task<> StartAsync() override;

private:
    IUiScreenService& _uiScreenService;
};

} // namespace cafe
