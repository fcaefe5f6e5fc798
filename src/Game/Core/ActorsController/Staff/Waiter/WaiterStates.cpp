/*
 * Runs a waiter's round. WaitToOrders claims an order and turns it into Needs, GetMQachinesQueue
 * lists the machines that make them, MoveToNextMachine visits these in turn, and CompleteOreder
 * walks to the table and then home. The states only steer the agent and fill Needs; the carrier
 * moves the dishes when zones are touched. Order, table, machine queue and tray live in the
 * waiter, so they outlast a change of state.
 */
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStates.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/Triggers/ProductTriggers.h"

namespace cafe
{
namespace
{

constexpr float OrderSearchInterval = 1;
constexpr float PollInterval = 0.5f;
constexpr float AtTableDistance = 1;
/// After so many tries the waiter prefers any other order. The one that it gives up stays claimed, for the hero.
constexpr int TriesBeforeGivingUp = 6;

bool IsWanting(const OrderPtr& order)
{
    return order && order->IsOpen() && !order->ProductsData().empty();
}

} // namespace

void WaitToOrders::OnEnter()
{
    _waiter.ShowState("Wait to orders");
    _tick = Every(OrderSearchInterval).Subscribe(Visit(), [this] { Tick(); });
}

void WaitToOrders::Tick()
{
    if (_waiter._queueToDispose)
    {
        _tick.Dispose();
        return _waiter.DisposeActor();
    }

    // A reference to the waiter's own field, so after ClaimOrder it shows the new order. If
    // nothing else can be claimed, the old order stays and is taken up again while it is open,
    // even after 6 tries.
    const OrderPtr& order = _waiter.TargetOrder();
    if (!order || !order->IsOpen() || order->TryToComplete() >= TriesBeforeGivingUp)
        ClaimOrder();
    if (order && order->IsOpen())
        TakeUp(*order);
}

void WaitToOrders::ClaimOrder()
{
    for (const Ref<ICafeTable>& table : _waiter._hall->GetAllTables())
    {
        const OrderPtr& order = table->GetOrder();
        // The flag is checked and set here so that two waiters do not claim the same order. The
        // first suitable table in the hall's list wins.
        if (IsWanting(order) && !order->IsGetted())
        {
            order->SetIsGetted(true);
            _waiter.SetTargetOrder(order);
            _waiter._targetTable = table;
            return;
        }
    }
}

void WaitToOrders::TakeUp(const IOrder& order)
{
    ProductNeeds& needs = _waiter.Carrier().Needs;
    needs.Clear();
    // Equal products add up: two of one kind and one of another give needs of 2 and 1.
    for (const auto& product : order.ProductsData())
        needs.Add(product->ProductName(), 1);

    // A dish left on the tray from an earlier round is delivered first. One match is enough to go
    // to the table; the other needs stay noted.
    for (const ProductPtr& product : _waiter.Carrier().Products())
    {
        if (needs.Has(product->ProductName()))
        {
            needs.StrikeOne(product->ProductName());
            return GoTo<CompleteOreder>();
        }
    }
    ChangeTo<GetMQachinesQueue>("WaitToOrders", "GetMQachinesQueue");
}

void GetMQachinesQueue::OnEnter()
{
    auto& queue = _waiter.cookingMachinesQueue;
    queue.clear();
    for (const Ref<ICookingMachine>& machine : _waiter._kitchenController->CookingMachines())
    {
        // A machine counts only by its first product, and a locked one is passed over.
        if (_waiter.Carrier().Needs.Has(machine->FirstProduct().ProductName()) && machine->IsUnlocked() &&
            std::ranges::count(queue, machine) == 0)
            queue.push_back(machine);
    }

    // TakeUp found nothing on this tray for the claimed order, so with a full tray CompleteOreder
    // looks for another table that wants it.
    if (_waiter.Carrier().Tray().IsFull())
        ChangeTo<CompleteOreder>("GetMQachinesQueue", "CompleteOreder");
    else
        ChangeTo<MoveToNextMachine>("GetMQachinesQueue", "MoveToNextMachine");
}

void MoveToNextMachine::OnEnter()
{
    _waiter.ShowState("Move To Kitchen");
    const Collider& trigger = *_waiter.GetView().Trigger;
    trigger.Stayed<ProductCollectTrigger>().Subscribe(Visit(), [this](const auto& zone) { TryLeave(*zone); });
    GoToNextMachine();
}

void MoveToNextMachine::GoToNextMachine()
{
    // With an empty queue the machine of an earlier visit stays the target; only without one does
    // the waiter go back to waiting.
    if (auto& queue = _waiter.cookingMachinesQueue; !queue.empty())
    {
        _waiter._targetMachine = queue.front();
        queue.pop_front();
    }
    if (!_waiter._targetMachine)
        return ChangeTo<WaitToOrders>("MoveToNextMachine non queue", "WaitToOrders");

    const ABaseCookMachineView& machine = _waiter._targetMachine->View();
    _waiter.ShowState("Move To " + machine.Object().Name);
    _waiter.Agent().SetDestination(machine.CollectTrigger->Object().Position());
}

void MoveToNextMachine::TryLeave(const ProductCollectTrigger& zone)
{
    const ICookingMachine& machine = *_waiter._targetMachine;
    // Zones are told apart by object name, so the waiter ignores the zones of other machines that
    // it passes.
    if (zone.Object().Name != machine.View().CollectTrigger->Object().Name)
        return;

    const bool isStillNeeded = _waiter.Carrier().Needs.Has(machine.FirstProduct().ProductName());
    // The waiter stands at the machine until the need is met or the tray is full. With a need of
    // 2, the first pick-up leaves 1 and it stays; the second erases the need and it moves on.
    if (isStillNeeded && !_waiter.Carrier().Tray().IsFull())
        return;

    if (_waiter.cookingMachinesQueue.empty())
        ChangeTo<CompleteOreder>("MoveToNextMachine machine count 0", "CompleteOreder");
    else if (isStillNeeded)
        ChangeTo<CompleteOreder>("MoveToNextMachine", "CompleteOreder");
    else
        GoToNextMachine();
}

void CompleteOreder::OnEnter()
{
    _waiter.ShowState("Complete Oreder");
    _poll = Every(PollInterval).Subscribe(Visit(), [this] { Poll(); });
    // Comes last because it may already change the state, when the tray is empty or no table wants
    // what is on it.
    GoToTable();
}

void CompleteOreder::Poll()
{
    if (!_waiter.Carrier().Products().empty())
    {
        // Nothing happens on the way. Once there, each poll is another try: a fresh order gets try
        // 1 on entering and tries 2 to 6 from five polls at the table.
        if (_waiter.IsNear(_currentTarget, AtTableDistance))
            GoToTable();
    }
    else if (_waiter._queueToDispose)
    {
        _poll.Dispose();
        _waiter.DisposeActor();
    }
    else
        GoHome();
}

void CompleteOreder::GoToTable()
{
    // Poll comes here only with a loaded tray, so this is a waiter that fetched nothing, and it
    // lets the order go. After a partial delivery Poll goes home with the order kept, and
    // WaitToOrders takes it up again if it is still open.
    if (_waiter.Carrier().Products().empty())
    {
        _waiter.SetTargetOrder(nullptr);
        return GoHome();
    }

    const OrderPtr& order = _waiter.TargetOrder();
    if (!IsWanting(order) || !TrayMatches(*order))
        return GoToAnotherTable();

    order->SetTryToComplete(order->TryToComplete() + 1);
    _waiter.ShowState("Move to table");
    HeadFor(_waiter._targetTable->TableWaiterPose().Position());
    if (order->TryToComplete() >= TriesBeforeGivingUp)
        GoToAnotherTable();
}

void CompleteOreder::GoToAnotherTable()
{
    // Only _targetTable changes: the other order is neither claimed nor made the target order, yet
    // IsTarget now lets the dishes go there. If no table wants them, they stay on the tray for a
    // later order.
    for (const Ref<ICafeTable>& table : _waiter._hall->GetAllTables())
    {
        if (IsWanting(table->GetOrder()) && TrayMatches(*table->GetOrder()))
        {
            _waiter.ShowState("Move to table to get him product");
            _waiter._targetTable = table;
            return HeadFor(table->TableWaiterPose().Position());
        }
    }
    GoHome();
}

void CompleteOreder::GoHome()
{
    // The walk goes on after the change of state, so a new order can be claimed before the waiter
    // reaches home.
    HeadFor(_waiter._spawnpoint);
    ChangeTo<WaitToOrders>("CompleteOreder Starter", "WaitToOrders");
}

void CompleteOreder::HeadFor(Vec3 point)
{
    _currentTarget = point;
    _waiter.Agent().SetDestination(point);
}

bool CompleteOreder::TrayMatches(const IOrder& order) const
{
    return std::ranges::any_of(_waiter.Carrier().Products(),
                               [&order](const ProductPtr& product) { return order.Wants(product->ProductName()); });
}

} // namespace cafe
