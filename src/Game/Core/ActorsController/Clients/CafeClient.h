#pragma once

#include "Game/Common/StateMachine/StateMachine/StateMachine.h"
#include "Game/Core/ActorsController/Clients/ClientView.h"
#include "Game/Core/ActorsController/Clients/ICafeClient.h"
#include "Game/Core/ActorsController/Clients/OrderComposition.h"
#include "Game/Core/Bubble/Bubble.h"

namespace cafe
{

class ICafe;
class ICafeTable;
class IMoneyService;

/// A guest who walks to a booked seat, orders, eats, queues, pays and leaves, and never runs out of patience. The
/// client controller owns it; the public fields are what its states share.
class CafeClient : public ABaseActor, public StateMachineHolder, public virtual ICafeClient
{
public:
    using DisposeAction = std::function<void(ICafeClient&)>;

    void Init(IActorView& view) override;
    /// Books a seat at the table.
    void Init(ICafe& cafe, ICafeTable& table, DisposeAction disposeAction, const ClientOrderSettings& orderSettings,
              IMoneyService& moneyService);
    void SetStartPosition(Vec3 position) override;
    void InitStates() override;
    void Dispose() override;

    ITableSeatPointView& TableSeatPoint() const override { return *_tableSeatPoint; }
    const OrderPtr& CurrentOrder() const override { return _currentOrder; }
    void SetCurrentOrder(OrderPtr order) { _currentOrder = std::move(order); }
    void ShowBubble(BubbleDataPtr data) override;

    void SetCashRegisterQueueData(CashRegisterQueueData data) override { _registerQueueData = std::move(data); }
    CashRegisterQueueData& RegisterQueueData() override { return _registerQueueData; }
    const Event<>& OnMoveToNextPointInQueue() const override { return _onMoveToNextPointInQueue; }
    void SignalMoveInQueue() { _onMoveToNextPointInQueue.Raise(); }

    Ref<ClientView> clientView;
    Ref<ICafe> CurrentCafe;
    Ref<ICafeTable> CurrentTable;
    Ref<IMoneyService> MoneyService;
    ClientOrderSettings OrderSettings;
    /// Where it came from, and its way out.
    Vec3 SpawnPosition;
    /// Where it hopped onto its seat from, and hops back to.
    Vec3 JumpToTablePosition;

private:
    Owned<IBubble> _bubble;
    DisposeAction _disposeAction;
    Ref<ITableSeatPointView> _tableSeatPoint;
    OrderPtr _currentOrder;
    CashRegisterQueueData _registerQueueData;
    Event<> _onMoveToNextPointInQueue;
};

} // namespace cafe
