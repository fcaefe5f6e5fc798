#pragma once

#include "Game/Core/AppStates/AAppState.h"
#include "Game/Core/LevelController/ILevelController.h"

namespace cafe
{

/// Play in the loaded level, and in those loaded in its place. Leaving it releases the level.
class AppStateInGame final : public AAppState
{
public:
    AppStateInGame& SetPostEnterAction(AsyncAction postEnterAction);
    /// The next entry skips the screen animations.
    AppStateInGame& PrepareInstantly();

    void Inject(Resolver& resolver) override;
    Task<> OnEnterAsync() override;
    Task<> OnExitAsync() override;

private:
    Ref<ILevelController> _levelController;
    bool _prepareInstantly = false;
};

} // namespace cafe
