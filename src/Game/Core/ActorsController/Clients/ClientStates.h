#pragma once

#include "Game/Core/ActorsController/ActorState.h"
#include "Game/Core/ActorsController/Clients/CafeClient.h"

// MoveToCafe -> MakeOrder -> WaitOrder <-> Eating -> MoveToPointOfPayment -> MoveFromCafe
namespace cafe
{

class CashRegisterController;

class AClientState : public AActorState<CafeClient>
{
public:
    using AActorState::AActorState;

protected:
    static constexpr float ArrivalDistance = 1;

    SceneObject& Body() const { return Actor().clientView->Object(); }
    NavAgent& Agent() const { return *Actor().clientView->meshAgent; }
    Animator& Anim() const { return *Actor().clientView->Anim; }
    /// Everything that the table has ordered has been brought.
    bool IsTableServed() const;
    /// Puts the agent back to work from where the client is now. False when that is far from the floor.
    bool ResumeAgent() const;
};

class MoveToCafeState final : public AClientState
{
public:
    using AClientState::AClientState;

private:
    void OnEnter() override;
};

/// Orders, and hops onto the seat.
class MakeOrderState : public AClientState
{
public:
    using AClientState::AClientState;

protected:
    void OnEnter() override;
};

class WaitOrderState final : public AClientState
{
public:
    using AClientState::AClientState;

private:
    void OnEnter() override;
};

/// Everybody at a table has a bite whenever a product arrives.
class EatingState : public AClientState
{
public:
    using AClientState::AClientState;

protected:
    void OnEnter() override;
};

/// Stays seated until the queue has room, moves up with it, and pays once the cashier is there.
class MoveToPointOfPaymentState : public AClientState
{
public:
    using AClientState::AClientState;

protected:
    void OnEnter() override;
    virtual void MoveToCashRegister();

    void FindRegister();
    void LeaveSeat();
    bool HeadFor(const SceneObject& point);
    bool HasArrived() const { return glm::distance(Body().Position(), _currentTarget) < ArrivalDistance; }
    void AnimateLegs();
    void PayCashier(int amount);

    Ref<CashRegisterController> _register;

private:
    Task<> JoinQueue();
    void MoveUp(const SceneObject& point);
    void StandInQueue();
    void FaceRegister();

    Vec3 _currentTarget;
    bool _isWalking = false;
};

/// Frees the seat and walks back to where the client came from. What has not been served by now is cancelled.
class MoveFromCafeState final : public AClientState
{
public:
    using AClientState::AClientState;

private:
    void OnEnter() override;
};

} // namespace cafe
