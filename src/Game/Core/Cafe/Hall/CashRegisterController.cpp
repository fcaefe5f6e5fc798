/*
 * Runs the queue at a register and hands waiting coins to the cashier who steps into its zone. A
 * client that registers gets the first free point and, as its road, the points ahead of it; when
 * it leaves, onQueueMoved tells the others. Coins are released when a cashier enters, and in the
 * start-money variant also once the whole pile is laid.
 */
#include "Game/Core/Cafe/Hall/CashRegisterController.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/ActorsController/Clients/ICafeClient.h"

namespace cafe
{

REGISTER_TYPE(CashRegisterView);

void CashRegisterView::Describe(Fields& fields)
{
    DESCRIBE(fields, CashRegisterTrigger, VipPaymentPoint, MoneyContainerView, QueuePoints);
}

CashRegisterController::CashRegisterController(CashRegisterView& view, IMoneyService& moneyService)
    : _registerView(view), _moneyContainer(Own<MoneyContainerOfCashRegister>(*view.MoneyContainerView, moneyService))
{
    InitTriggers();
}

CashRegisterController::CashRegisterController(CashRegisterView& view, IMoneyService& moneyService,
                                               const UpgradePriceConfig& priceConfig, int level,
                                               ISaveService& saveService)
    : _registerView(view)
{
    auto startMoney = Own<StartMoneyContainer>(*view.MoneyContainerView, moneyService, priceConfig, level, saveService);
    // A cashier already inside when the last coin lands will not enter again, so the pile is
    // handed over from here. The handler uses _moneyContainer and _cashier, which are set only
    // below: OnLaid must not be raised before InitTriggers has run.
    startMoney->OnLaid.Subscribe(*this, [this] {
        if (CashierInPosition())
            _moneyContainer->Remove(*Cashier());
    });
    _moneyContainer = std::move(startMoney);
    InitTriggers();
}

void CashRegisterController::InitTriggers()
{
    _cashier = Own<ZoneWatch<ICashierView>>(*_registerView->CashRegisterTrigger);
    _cashier->OnEntered.Subscribe(*this, [this] { _moneyContainer->Remove(*Cashier()); });
}

bool CashRegisterController::HavePointInQueue() const
{
    return _clientsInQueue.size() < _registerView->QueuePoints.size();
}

bool CashRegisterController::TryRegisterClientInQueue(ICafeClient& cafeClient)
{
    if (!HavePointInQueue() || ClientInRegister(cafeClient))
        return false;

    // Worked out before the client is added; afterwards the road would count the client itself and
    // name it as its own front.
    CashRegisterQueueData road = GetCashRegisterQueuePoint();
    _clientsInQueue.emplace_back(cafeClient);
    cafeClient.SetCashRegisterQueueData(std::move(road));
    return true;
}

// The queue closes up after every departure, so the free point is always the one behind the hindmost client.
CashRegisterQueueData CashRegisterController::GetCashRegisterQueuePoint() const
{
    // With two clients queued, the target is points[2], the road holds points[0] and points[1],
    // and the front client is the second one. In a full queue there would be no target to
    // dereference.
    const auto& points = _registerView->QueuePoints;
    const auto target = points.begin() + std::ssize(_clientsInQueue);
    return {**target, {points.begin(), target}, _clientsInQueue.empty() ? nullptr : _clientsInQueue.back()};
}

bool CashRegisterController::ClientInRegister(const ICafeClient& cafeClient) const
{
    return std::ranges::any_of(_clientsInQueue, [&](const auto& queued) { return queued.Get() == &cafeClient; });
}

void CashRegisterController::RemoveClientFromQueue(const ICafeClient& cafeClient)
{
    // Removing a client who is not queued changes nothing and raises no event.
    const auto left = std::erase_if(_clientsInQueue, [&](const auto& queued) { return queued.Get() == &cafeClient; });
    if (left > 0 && !_clientsInQueue.empty())
        onQueueMoved.Raise();
}

} // namespace cafe
