#pragma once

#include "Game/Core/Cafe/Hall/CashRegisterQueueData.h"
#include "Game/Core/Cafe/Hall/MoneyContainerOfCashRegister.h"
#include "Game/Core/Triggers/ZoneWatch.h"

namespace cafe
{

class CashRegisterView final : public View
{
public:
    void Describe(Fields& fields) override;

    /// Where the cashier stands.
    Ref<Collider> CashRegisterTrigger;
    Ref<SceneObject> VipPaymentPoint;
    Ref<MoneyContainerOfCashRegisterView> MoneyContainerView;
    /// From the spot at the register backwards.
    std::vector<Ref<SceneObject>> QueuePoints;
};

/// The queue at a register, the cashier's presence, and the coins that wait there. The hall owns two: the real one,
/// and one that only holds the level's start money.
class CashRegisterController final : public Owner
{
public:
    CashRegisterController(CashRegisterView& view, IMoneyService& moneyService);
    /// The start-money register.
    CashRegisterController(CashRegisterView& view, IMoneyService& moneyService, const UpgradePriceConfig& priceConfig,
                           int level, ISaveService& saveService);

    CashRegisterView& RegisterView() const { return *_registerView; }
    MoneyContainerOfCashRegister& GetMoneyContainer() const { return *_moneyContainer; }
    bool CashierInPosition() const { return _cashier->IsInside(); }
    /// The one who entered last.
    Ref<ICashierView> Cashier() const { return _cashier->Met(); }

    bool HavePointInQueue() const;
    /// The road of whoever joins next. The queue must not be full.
    CashRegisterQueueData GetCashRegisterQueuePoint() const;
    /// Hands the client its road. False when the queue is full or the client is in it already.
    bool TryRegisterClientInQueue(ICafeClient& cafeClient);
    bool ClientInRegister(const ICafeClient& cafeClient) const;
    void RemoveClientFromQueue(const ICafeClient& cafeClient);
    const std::vector<Ref<ICafeClient>>& ClientsInQueue() const { return _clientsInQueue; }

    /// A client has left a queue that still holds others.
    Event<> onQueueMoved;

private:
    void InitTriggers();

    Ref<CashRegisterView> _registerView;
    Owned<MoneyContainerOfCashRegister> _moneyContainer;
    Owned<ZoneWatch<ICashierView>> _cashier;
    std::vector<Ref<ICafeClient>> _clientsInQueue;
};

} // namespace cafe
