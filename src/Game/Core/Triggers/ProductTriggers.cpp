/*
 * Ties a zone to the maker or accepter behind it, and lets one waiter at a time claim a collect
 * zone. The variants with progress hand the same maker or accepter on to their display, so one
 * call wires up both.
 */
#include "Game/Core/Triggers/ProductTriggers.h"

namespace cafe
{

REGISTER_TYPE(ProductCollectTrigger);
REGISTER_TYPE(ProductCollectTriggerWithProgress);
REGISTER_TYPE(ProductAcceptTrigger);
REGISTER_TYPE(ProductAcceptTriggerWithProgress);

void ProductCollectTrigger::Describe(Fields& fields)
{
    DESCRIBE(fields, Arrow);
}

void ProductCollectTrigger::SetProductMaker(IProductMaker& productMaker)
{
    _maker = productMaker;
}

bool ProductCollectTrigger::TryRegisterWaiter(Ref<IWaiterStaff> waiter)
{
    if (_waiterStaff)
        return false;
    _waiterStaff = std::move(waiter);
    return true;
}

void ProductCollectTrigger::UnregisterWaiter(const Ref<IWaiterStaff>& waiter)
{
    // A waiter who does not hold the zone changes nothing, so a late call cannot drop another's
    // claim.
    if (IsTargetWaiter(waiter))
        _waiterStaff = nullptr;
}

void ProductCollectTriggerWithProgress::Describe(Fields& fields)
{
    ProductCollectTrigger::Describe(fields);
    DESCRIBE(fields, makeProgress);
}

void ProductCollectTriggerWithProgress::SetProductMaker(IProductMaker& productMaker)
{
    // The base keeps what Maker() hands out; without this call only the display would know the
    // maker.
    ProductCollectTrigger::SetProductMaker(productMaker);
    makeProgress->SetMaker(productMaker);
}

void ProductAcceptTrigger::SetProductAccepter(IAcceptProducts& accepter)
{
    _productAccepter = accepter;
}

void ProductAcceptTriggerWithProgress::Describe(Fields& fields)
{
    DESCRIBE(fields, acceptProgress);
}

void ProductAcceptTriggerWithProgress::SetProductAccepter(IAcceptProducts& accepter)
{
    ProductAcceptTrigger::SetProductAccepter(accepter);
    acceptProgress->SetAccepter(accepter);
}

} // namespace cafe
