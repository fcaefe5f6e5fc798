/*
 * Moves products between zones and the tray of a waiter or a helper. Standing in a collect zone
 * takes one product at a time, as long as Needs asks for it and the tray has room. Handing over
 * runs as a coroutine, started directly by HandOver or, when none is running, by Offer.
 */
#include "Game/Core/ActorsController/Staff/StaffCarrier.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Label.h"
#include "Game/Core/ActorsController/CarryingPose.h"
#include "Game/Core/Triggers/ProductTriggers.h"

namespace cafe
{
namespace
{
constexpr float PauseAfterTake = 0.3f;
}

void ACarrierView::Describe(Fields& fields)
{
    AStaffView::Describe(fields);
    DESCRIBE(fields, Trigger, TrayView, _stateText);
}

int ProductNeeds::Count(std::string_view productName) const
{
    const auto need = _counts.find(productName);
    return need == _counts.end() ? 0 : need->second;
}

void ProductNeeds::StrikeOne(std::string_view productName)
{
    const auto need = _counts.find(productName);
    // A need of 2 drops to 1 and stays; a need of 1 drops to 0 and is erased, so that Has turns
    // false.
    if (need != _counts.end() && --need->second <= 0)
        _counts.erase(need);
}

StaffCarrier::StaffCarrier(ACarrierView& view) : _view(view), _tray(Own<TrayForProducts>(*view.TrayView, TrayCapacity))
{
    view.Trigger->Stayed<ProductCollectTrigger>().Subscribe(*this, [this](const auto& zone) { PickUp(*zone); });
}

void StaffCarrier::PickUp(const ProductCollectTrigger& zone)
{
    if (_pauseAfterTake.IsActive() || !zone.Maker() || _tray->IsFull())
        return;

    const std::string& productName = zone.Maker()->MakedProductsData().front()->ProductName();
    // For a product without an entry StrikeOne does nothing; an entry whose count is not positive
    // is erased.
    if (Needs.Count(productName) <= 0)
        return Needs.StrikeOne(productName);

    // The maker may have nothing ready, so the need is struck only once a product is in hand.
    ProductPtr product = zone.Maker()->TryTake();
    if (!product)
        return;
    _tray->Add(std::move(product));
    _view->Anim->SetLayerWeight(CarryingPose::Layer, CarryingPose::Carrying);
    Needs.StrikeOne(productName);
    // The callback is empty because only the running delay matters: PickUp does nothing while it
    // is active.
    _pauseAfterTake = Delay(PauseAfterTake).Subscribe(*this, [] {});
}

Task<> StaffCarrier::HandOver(Ref<ProductAcceptTrigger> zone)
{
    if (!zone->ProductAccepter())
        co_return;
    // A count and not a flag, since HandOver can be called while another one is still waiting.
    ++_handOvers;
    const Finally done([this] { --_handOvers; });
    _tray->SetCanTransferState(true);
    co_await _tray->TryTransferProductTo(zone);
    _view->Anim->SetLayerWeight(CarryingPose::Layer, CarryingPose::StaffEmptyHanded);
}

void StaffCarrier::Offer(const Ref<ProductAcceptTrigger>& zone)
{
    const auto isTaken = [&zone](const ProductPtr& product) {
        return zone->ProductAccepter()->CanAccept(product->ProductName());
    };
    // The accepter is checked before any_of because isTaken dereferences it.
    if (_handOvers == 0 && zone->ProductAccepter() && std::ranges::any_of(Products(), isTaken))
        HandOver(zone).Detach();
}

} // namespace cafe
