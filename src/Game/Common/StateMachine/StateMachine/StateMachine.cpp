/*
 * Exits one state before entering the next, and finds the state for a wanted class by taking the
 * first listed match.
 */
#include "Game/Common/StateMachine/StateMachine/StateMachine.h"

namespace cafe
{

void StateMachine::ChangeState(IState& newState)
{
    if (_currentState)
        _currentState->Exit();
    // Set before Enter, so that a change made inside Enter exits this state.
    _currentState = newState;
    newState.Enter();
}

void StateMachineHolder::TryChangeStateTo(WantedType type)
{
    for (const auto& state : _states)
    {
        if (type.accepts(OwnerOf(*state)))
        {
            _stateMachine.ChangeState(*state);
            return;
        }
    }
}

} // namespace cafe
