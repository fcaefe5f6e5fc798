/*
 * Moves between registered handlers, one transition at a time. Both ways of asking test
 * `_inTranzition` and then share `GoToStateUnsafeAsync`, which relies on that test and does not
 * repeat it.
 */
#include "Game/Common/StateMachine/AsyncStateMachine/AsyncStateMachine.h"

namespace cafe
{

void AsyncStateMachine::Register(StateKey key, std::shared_ptr<IAsyncStateHandler> state)
{
    if (!_stateHandlers.try_emplace(key.type, std::move(state)).second)
        throw std::logic_error(fmt::format("Already contains handler for state {}", key.name));
}

Task<> AsyncStateMachine::GoToAsync(StateKey key, StateSetup stateSetup)
{
    if (_inTranzition)
    {
        throw std::logic_error(
            fmt::format("Can't go to state {} because state machine is currently in tranzition to state {}", key.name,
                        _targetName));
    }
    co_await GoToStateUnsafeAsync(key, std::move(stateSetup));
}

Task<bool> AsyncStateMachine::TryGoToAsync(StateKey key, StateSetup stateSetup)
{
    if (_inTranzition)
        co_return false;
    // Only a running transition answers false; a state without a handler throws here too.
    co_await GoToStateUnsafeAsync(key, std::move(stateSetup));
    co_return true;
}

Task<> AsyncStateMachine::GoToStateUnsafeAsync(StateKey key, StateSetup stateSetup)
{
    const auto found = _stateHandlers.find(key.type);
    if (found == _stateHandlers.end())
        throw std::logic_error(fmt::format("Can't find state handler for {}", key.name));
    // The reference holds across the waits below, because the map shares ownership of the handler
    // and entries are not removed.
    IAsyncStateHandler& next = *found->second;
    {
        _inTranzition = true;
        _targetName = key.name;
        // Clears the flag however the block is left, so an exception in a setup, exit or enter
        // does not leave the machine busy.
        const Finally idle([this] { _inTranzition = false; });
        if (stateSetup)
            stateSetup(next);
        // Null before the first transition. Going to the current state exits and enters it again.
        if (_currentState)
            co_await _currentState->OnExitAsync();
        co_await next.OnEnterAsync();
        _currentState = &next;
    }
    // Outside the block, so the flag is already clear and the handler may start another
    // transition.
    co_await next.OnPostEnterAsync();
}

void DiAsyncStateMachine::Register(StateKey key, std::shared_ptr<IAsyncStateHandler> state)
{
    // Injected before it is registered, so no state is entered without its dependencies. A handler
    // that is not an `Owner` makes the cast throw `std::bad_cast`.
    _resolver.InjectInto(dynamic_cast<Owner&>(*state));
    AsyncStateMachine::Register(key, std::move(state));
}

} // namespace cafe
