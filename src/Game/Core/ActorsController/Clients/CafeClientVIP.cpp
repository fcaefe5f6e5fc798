/*
 * Adds a time limit and a tip to the ordinary client by replacing three of its states. Taking the
 * order starts a poll and a deadline that belong to the client and not to one state's visit, so
 * they run on across state changes. A completed order sends the client to pay; otherwise the
 * deadline sends it away.
 */
#include "Game/Core/ActorsController/Clients/CafeClientVIP.h"

#include "Game/Core/Cafe/Hall/CashRegisterController.h"

namespace cafe
{

namespace
{
constexpr float ServicePollInterval = 1;
} // namespace

void CafeClientVIP::Init(IActorView& view)
{
    CafeClient::Init(view);
    VipView = dynamic_cast<ClientViewVIP&>(view);
    _waiting.EndWith(*this);
}

void CafeClientVIP::InitStates()
{
    CreateStates<MoveToCafeState, MakeOrderStateVIP, WaitOrderState, EatingStateVip, MoveToPointOfPaymentStateVip,
                 MoveFromCafeState>(*this);
    TryChangeState<MoveToCafeState>();
}

int CafeClientVIP::PaymentWithTip() const
{
    const int bill = CurrentOrder()->PaymentAmount();
    // A bill of 50 with 25 percent gives a tip of 12.5, which is cut to 12, so 62 is paid.
    return bill + static_cast<int>(PercentAdditivePayment * static_cast<float>(bill) / 100);
}

void CafeClientVIP::StartWaitTimer()
{
    if (_timerIsActive || CurrentOrder()->IsCompleted())
        return;
    // StopWaitTimer leaves this flag set, which is what prevents a second start.
    _timerIsActive = true;

    Every(ServicePollInterval).Subscribe(_waiting, [this] { PayIfServed(); });
    Delay(WaitOrderTime).Subscribe(_waiting, [this] {
        // The order may have been completed since the last poll, so it is checked once more before
        // the client gives up.
        if (!PayIfServed())
            TryChangeState<MoveFromCafeState>();
    });
    VipView->WaitTimeProgressView->Show();
    VipView->WaitTimeProgressView->PlayWaitAnim(WaitOrderTime);
}

void CafeClientVIP::StopWaitTimer()
{
    VipView->WaitTimeProgressView->Hide();
    // Drops the poll and the deadline together, and leaves the lifetime ready for new
    // subscriptions.
    _waiting.Restart(*this);
}

void CafeClientVIP::ForceStartTimer()
{
    Delay(WaitOrderTime).Subscribe(_waiting, [this] { TryChangeState<MoveFromCafeState>(); });
}

bool CafeClientVIP::PayIfServed()
{
    if (!CurrentOrder()->IsCompleted())
        return false;
    TryChangeState<MoveToPointOfPaymentStateVip>();
    return true;
}

void MakeOrderStateVIP::OnEnter()
{
    MakeOrderState::OnEnter();
    _vipClient.StartWaitTimer();
}

void EatingStateVip::OnEnter()
{
    // When this is false the timer runs on during the meal and can still move the client to
    // another state.
    if (IsTableServed())
        _vipClient.StopWaitTimer();
    EatingState::OnEnter();
}

void MoveToPointOfPaymentStateVip::OnEnter()
{
    _vipClient.StopWaitTimer();
    // Comes before leaving the seat, because MoveToCashRegister and Pay both use the register.
    FindRegister();
    LeaveSeat();
}

void MoveToPointOfPaymentStateVip::MoveToCashRegister()
{
    HeadFor(*_register->RegisterView().VipPaymentPoint);
    EveryFrame().Subscribe(Visit(), [this] {
        AnimateLegs();
        if (HasArrived())
            Pay();
    });
}

void MoveToPointOfPaymentStateVip::Pay()
{
    Agent().SetStopped(true);
    const int amount = _vipClient.PaymentWithTip();
    if (_register->CashierInPosition())
        PayCashier(amount);
    else
        _vipClient.clientView->MoneyContainer->GiveMoneyToContainer(_register->GetMoneyContainer(), amount);
    // Ends the visit and with it the check made every frame, so the client does not pay again on
    // the next one.
    GoTo<MoveFromCafeState>();
}

} // namespace cafe
