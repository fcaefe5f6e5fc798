#pragma once

#include "Game/Core/ActorsController/Clients/ClientStates.h"

namespace cafe
{

/// A client who comes alone and waits only so long, but skips the queue and adds a tip.
class CafeClientVIP final : public CafeClient
{
public:
    using CafeClient::Init;
    void Init(IActorView& view) override;
    void InitStates() override;

    void SetWaitTime(float waitTime) { WaitOrderTime = waitTime; }
    void SetPercentAdditivePayment(float percent) { PercentAdditivePayment = percent; }
    int PaymentWithTip() const;

    /// Starts once at most. Until it is stopped it decides in whatever state the client is.
    void StartWaitTimer();
    void StopWaitTimer();
    /// Sends the client away after its waiting time, served or not.
    void ForceStartTimer();

    Ref<ClientViewVIP> VipView;
    float WaitOrderTime = 0;
    float PercentAdditivePayment = 0;

private:
    bool PayIfServed();

    bool _timerIsActive = false;
    Lifetime _waiting;
};

/// The VIP's variant of one of the client's states.
template <class Base> class AVipState : public Base
{
public:
    explicit AVipState(CafeClientVIP& client) : Base(client), _vipClient(client) {}

protected:
    CafeClientVIP& _vipClient;
};

class MakeOrderStateVIP final : public AVipState<MakeOrderState>
{
public:
    using AVipState::AVipState;

private:
    void OnEnter() override;
};

class EatingStateVip final : public AVipState<EatingState>
{
public:
    using AVipState::AVipState;

private:
    void OnEnter() override;
};

/// Pays beside the queue, and leaves the money on the counter when nobody is there to take it.
class MoveToPointOfPaymentStateVip final : public AVipState<MoveToPointOfPaymentState>
{
public:
    using AVipState::AVipState;

private:
    void OnEnter() override;
    void MoveToCashRegister() override;
    void Pay();
};

} // namespace cafe
