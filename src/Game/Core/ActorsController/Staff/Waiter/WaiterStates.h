#pragma once

#include "Game/Core/ActorsController/ActorState.h"
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStaff.h"

namespace cafe
{

class AWaiterState : public AActorState<WaiterStaff>
{
public:
    using AActorState::AActorState;

protected:
    /// A change of state that goes into the waiter's log.
    template <class State> void ChangeTo(std::string_view pre, std::string_view post)
    {
        _waiter.AddChangeStateLog(pre, post);
        GoTo<State>();
    }

    WaiterStaff& _waiter = stateMachineHolder;
};

/// Claims an order and works out what it still needs.
class WaitToOrders final : public AWaiterState
{
public:
    using AWaiterState::AWaiterState;

private:
    void OnEnter() override;
    void Tick();
    void ClaimOrder();
    void TakeUp(const IOrder& order);

    Subscription _tick;
};

/// Lists the machines that make what is needed.
class GetMQachinesQueue final : public AWaiterState
{
public:
    using AWaiterState::AWaiterState;

private:
    void OnEnter() override;
};

/// Walks from machine to machine, and waits at each until it has what it came for.
class MoveToNextMachine final : public AWaiterState
{
public:
    using AWaiterState::AWaiterState;

private:
    void OnEnter() override;
    void GoToNextMachine();
    void TryLeave(const ProductCollectTrigger& zone);
};

/// Brings the tray to the claimed table, or to any table that wants something on it, and goes home.
class CompleteOreder final : public AWaiterState
{
public:
    using AWaiterState::AWaiterState;

private:
    void OnEnter() override;
    void Poll();
    void GoToTable();
    void GoToAnotherTable();
    void GoHome();
    void HeadFor(Vec3 point);
    bool TrayMatches(const IOrder& order) const;

    Vec3 _currentTarget;
    Subscription _poll;
};

} // namespace cafe
