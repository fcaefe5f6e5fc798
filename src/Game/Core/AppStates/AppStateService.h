#pragma once

#include "Game/Common/StateMachine/AsyncStateMachine/AsyncStateMachine.h"

namespace cafe
{

/// The game's one state machine: menu, level loading, in game.
class IAppStateService : public virtual IAsyncStateMachine
{
};

/// A state is one object for the whole run, and sees only the root scope's services.
class IAppState : public virtual IAsyncStateHandler
{
};

class AppStateService final : public DiAsyncStateMachine, public virtual IAppStateService
{
public:
    using DiAsyncStateMachine::DiAsyncStateMachine;

protected:
    Task<> GoToAsync(StateKey key, StateSetup stateSetup) override
    {
        Log::Info("App state -> {}", key.name);
        return DiAsyncStateMachine::GoToAsync(key, std::move(stateSetup));
    }
};

} // namespace cafe
