#pragma once

#include "Game/Core/AppStates/AAppState.h"

namespace cafe
{

/// The home screen and the screens that it leads to.
class AppStateMenu final : public AAppState
{
public:
    AppStateMenu& SetPostEnterAction(AsyncAction postEnterAction);

    Task<> OnEnterAsync() override;

private:
    template <class T> void SetTargetScreen();
    void SetupScreenBindings(IUiScreen& screen);
    void PlayLevel(const std::string& roadmap, int level);
};

} // namespace cafe
