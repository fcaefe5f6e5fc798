/*
 * Registers the seat and table components, names the fields that the scene fills in, and slides a
 * served product to its seat.
 */
#include "Game/Core/Cafe/Hall/CafeTableView.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/Bubble/BubbleViews.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

REGISTER_TYPE(TableSeatPointView);
REGISTER_TYPE(CafeTableView);

void TableSeatPointView::Describe(Fields& fields)
{
    fields.Add("SeatPoint", _seatPoint);
    fields.Add("FoodPoint", _foodPoint);
}

void CafeTableView::Describe(Fields& fields)
{
    BaseUnlockableView::Describe(fields);
    DESCRIBE(fields, AcceptTrigger, WantBubble, CompleteFX, SeatPointView, WaiterPose, SoundsCollector,
             _acceptAcceptAniDuration);
}

Task<> CafeTableView::AcceptAnim(ProductPtr product, Ref<ITableSeatPointView> seat)
{
    // The parent changes first, so the zero target of the move is the food point itself and not a
    // place in the scene.
    product->ViewTransform().SetParent(&seat->FoodPoint());
    co_await Tweens::LocalMove(product->ViewTransform(), {}, _acceptAcceptAniDuration);
}

} // namespace cafe
