#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Reactive/Property.h"

namespace cafe
{

/// One current state and the way back. A change is announced, exit first, while `State` still has its old value.
template <class T> class IStateHolder : public virtual Interface
{
public:
    virtual const Property<T>& State() const = 0;
    virtual Stream<T> OnExitState() const = 0;
    virtual Stream<T> OnEnterState() const = 0;

    /// Going to the current state is a change like any other.
    virtual void GoToState(T state) = 0;
    /// Does nothing when there is no way back.
    virtual void GoToPrevState() = 0;
};

template <class T> class StateHolder final : public virtual IStateHolder<T>
{
public:
    explicit StateHolder(T startState) : _state(std::move(startState)) {}

    const Property<T>& State() const override { return _state; }
    Stream<T> OnExitState() const override { return _onExitState; }
    Stream<T> OnEnterState() const override { return _onEnterState; }

    void GoToState(T state) override
    {
        _statesHistory.push_back(_state.Value());
        Announce(state);
        _state.Set(std::move(state));
    }

    void GoToPrevState() override
    {
        if (_statesHistory.empty())
            return;
        Announce(_statesHistory.back());
        // A listener may have gone back already.
        if (_statesHistory.empty())
            return;
        T previous = std::move(_statesHistory.back());
        _statesHistory.pop_back();
        _state.Set(std::move(previous));
    }

private:
    void Announce(T next)
    {
        _onExitState.Raise(_state.Value());
        _onEnterState.Raise(next);
    }

    Property<T> _state;
    std::vector<T> _statesHistory;
    Event<T> _onExitState;
    Event<T> _onEnterState;
};

} // namespace cafe
