#pragma once

#include "Engine/Storage/Fields.h"

namespace cafe
{

/// One state of an actor. It works by subscribing when it is entered and letting go when it is exited.
class IState : public virtual Interface
{
public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// The machine never calls it.
    virtual void Update() = 0;
};

/// Base of an actor's states. The actor owns them.
template <class TOwner> class ABaseState : public Owner, public virtual IState
{
public:
    explicit ABaseState(TOwner& owner) : stateMachineHolder(owner) {}

    void Update() override {}

protected:
    TOwner& stateMachineHolder;
};

/// Knows which state is current; it neither owns nor ticks them.
class StateMachine
{
public:
    IState* CurrentState() const { return _currentState.Get(); }

    /// The current state is exited and entered again if it is the new one. A change asked for by `Enter` or `Exit`
    /// runs at once, inside this one.
    void ChangeState(IState& newState);

private:
    Ref<IState> _currentState;
};

/// An actor that changes state by naming a state's class.
class IStateMachineHolder : public virtual Interface
{
public:
    /// Makes the states and enters the first.
    virtual void InitStates() = 0;

    /// Changes to the first of the actor's states that is a `T`; does nothing when it has none.
    template <class T> void TryChangeState() { TryChangeStateTo(WantedType::Of<T>()); }

protected:
    virtual void TryChangeStateTo(WantedType type) = 0;
};

/// The list of states and the machine that every such actor needs:
///
///     void Waiter::InitStates() { CreateStates<IdleState, ServeState>(*this); TryChangeState<IdleState>(); }
class StateMachineHolder : public virtual IStateMachineHolder
{
public:
    IState* CurrentState() const { return _stateMachine.CurrentState(); }
    template <class T> bool IsInState() const { return dynamic_cast<T*>(CurrentState()) != nullptr; }

protected:
    /// Adds one state of each class, made from `owner` and ending with it.
    template <class... States, class TOwner> void CreateStates(TOwner& owner)
    {
        (_states.push_back(OwnerOf(owner).template Own<States>(owner)), ...);
    }

    void TryChangeStateTo(WantedType type) override;

private:
    std::vector<Owned<IState>> _states;
    StateMachine _stateMachine;
};

} // namespace cafe
