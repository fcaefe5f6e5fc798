/*
 * Sets up a waiter and connects its body to the zones around it. Init with the view builds the
 * carrier, the zone subscriptions and the timer; the other Init supplies the hall, the kitchen and
 * home, which the states read. The states choose _targetTable, and the zone handlers give dishes
 * only to that table.
 */
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStaff.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStates.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/Triggers/ProductTriggers.h"

namespace cafe
{

REGISTER_TYPE(WaiterStaffView);
REGISTER_TYPE(SlowWaiterStaffView);

void WaiterStaffView::Describe(Fields& fields)
{
    ACarrierView::Describe(fields);
    DESCRIBE(fields, _filledImage, _particleSystem);
}

void WaiterStaff::Init(IActorView& view)
{
    AStaffUnit::Init(view);
    _carrier = Own<StaffCarrier>(*_view);
    WatchZones();
    _view->AnimateWalking();

    // A slow waiter gets no timer, so its _queueToDispose is not raised here. For the others the
    // end of the time only raises the flag, and the states act on it later, so a waiter is not
    // removed in the middle of a delivery.
    if (_view.As<SlowWaiterStaffView>())
        _view->_filledImage->Object().SetActive(false);
    else
        RunServiceTime(*_view->_filledImage).OnComplete(*this, [this] { _queueToDispose = true; });
}

void WaiterStaff::Init(DisposeAction disposeAction, IKitchenController& kitchenController,
                       const SceneObject& spawnPoint, ICafeHall& hall)
{
    _disposeAction = std::move(disposeAction);
    _kitchenController = kitchenController;
    _spawnpoint = spawnPoint.Position();
    _hall = hall;
    // Calls Dispose directly, without the puff and its delay that DisposeActor goes through.
    NextLevelController::OnNextLevel.Subscribe(*this, [this] { Dispose(); });
}

void WaiterStaff::InitStates()
{
    CreateStates<WaitToOrders, MoveToNextMachine, CompleteOreder, GetMQachinesQueue>(*this);
    TryChangeState<WaitToOrders>();
}

void WaiterStaff::WatchZones()
{
    const Collider& trigger = *_view->Trigger;
    trigger.Entered<ProductCollectTrigger>().Subscribe(*this,
                                                       [this](const auto& zone) { zone->TryRegisterWaiter(this); });
    trigger.Exited<ProductCollectTrigger>().Subscribe(*this,
                                                      [this](const auto& zone) { zone->UnregisterWaiter(this); });
    // Entering starts a hand-over without looking at the tray; Offer, used while staying, first
    // checks that none is running and that something would be accepted.
    trigger.Entered<ProductAcceptTrigger>().Subscribe(*this, [this](const auto& zone) {
        if (IsTarget(*zone))
            _carrier->HandOver(zone).Detach();
    });
    // The table may become its target, or come to want a dish, while the waiter already stands there.
    trigger.Stayed<ProductAcceptTrigger>().Subscribe(*this, [this](const auto& zone) {
        if (IsTarget(*zone))
            _carrier->Offer(zone);
    });
}

bool WaiterStaff::IsTarget(const ProductAcceptTrigger& zone) const
{
    // Without the first check, an empty target would match a zone that has no table.
    return _targetTable && zone.Table() == _targetTable;
}

void WaiterStaff::UpgradeWaiter(const LevelWaiterData& data)
{
    _view->meshAgent->Speed = data.WaiterSpeed;
    _carrier->Tray().LevelUp(data.WaiterCapacity);
}

void WaiterStaff::ShowState(std::string_view text) const
{
    _view->_stateText->SetText(text);
}

void WaiterStaff::DisposeActor()
{
    // The waiter lives on until the puff delay has passed. Both states stop their timer before
    // calling this, so a leaving waiter gets no more ticks from it.
    Vanish().Detach();
}

} // namespace cafe
