#pragma once

#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/ActorsController/Staff/StaffCarrier.h"
#include "Game/Core/ActorsController/Staff/Waiter/WaiterLog.h"
#include "Game/Core/Cafe/Order.h"

#include <deque>

namespace cafe
{

class ICafeHall;
class ICafeTable;
class ICookingMachine;
class IKitchenController;

class WaiterStaffView : public ACarrierView
{
public:
    void Describe(Fields& fields) override;

    /// Fills as its time runs out.
    Ref<Image> _filledImage;
    /// The puff in which it leaves.
    Ref<ParticleSystem> _particleSystem;
};

/// A waiter on this view stays for the whole level.
class SlowWaiterStaffView final : public WaiterStaffView
{
};

class IWaiterStaff : public virtual IStaffUnit
{
public:
    /// Null for a waiter, who never stands in a queue.
    virtual const Event<>* OnMoveToNextPointInQueue() const = 0;
    /// The order that it has claimed, or null.
    virtual const OrderPtr& TargetOrder() const = 0;
    virtual void SetTargetOrder(OrderPtr order) = 0;
    virtual void UpgradeWaiter(const LevelWaiterData& data) = 0;
};

/// Claims an order, fetches its dishes from the machines and brings them to the table. Its states decide where it
/// walks; dishes change hands whenever it touches the right zone.
class WaiterStaff : public AStaffUnit<IWaiterStaff, WaiterStaffView>
{
public:
    void Init(IActorView& view) override;
    void Init(DisposeAction disposeAction, IKitchenController& kitchenController, const SceneObject& spawnPoint,
              ICafeHall& hall);
    void InitStates() override;

    const Event<>* OnMoveToNextPointInQueue() const override { return nullptr; }
    const OrderPtr& TargetOrder() const override { return _targetOrder; }
    void SetTargetOrder(OrderPtr order) override { _targetOrder = std::move(order); }
    void UpgradeWaiter(const LevelWaiterData& data) override;

    StaffCarrier& Carrier() const { return *_carrier; }
    void ShowState(std::string_view text) const;
    void AddChangeStateLog(std::string_view pre, std::string_view post) { _statesLog.Add(pre, post); }
    /// Leaves in a puff.
    void DisposeActor();

    // What the states share.
    Ref<ICafeHall> _hall;
    Ref<IKitchenController> _kitchenController;
    /// Home, where it waits for orders.
    Vec3 _spawnpoint;
    /// The claimed order's table, or another one that wants what is left on the tray.
    Ref<ICafeTable> _targetTable;
    /// It keeps its value from one order to the next.
    Ref<ICookingMachine> _targetMachine;
    std::deque<Ref<ICookingMachine>> cookingMachinesQueue;
    /// Its time is up: it leaves at its next idle moment.
    bool _queueToDispose = false;

private:
    void WatchZones();
    bool IsTarget(const ProductAcceptTrigger& zone) const;

    Owned<StaffCarrier> _carrier;
    OrderPtr _targetOrder;
    WaiterLog _statesLog;
};

/// Adds nothing: it is the view that makes a waiter a slow one.
class SlowWaiterStaff final : public WaiterStaff
{
};

} // namespace cafe
