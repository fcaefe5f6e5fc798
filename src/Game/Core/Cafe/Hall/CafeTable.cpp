/*
 * Seats clients at one table, shows their order in a bubble and takes in the products that fulfil
 * it. SetOrder brings an order with its controller; Accept then lets Serve strike each wanted
 * product off and slide it to a seat. Served products are hidden but stay with the table until the
 * last client leaves, when Clear disposes them and drops the order.
 */
#include "Game/Core/Cafe/Hall/CafeTable.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Core/ActorsController/Clients/ICafeClient.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

CafeTable::CafeTable(CafeTableView& view, IUnlockData& unlockData, IMoneyService& moneyService)
    : AUnlockable(view, unlockData, moneyService), _view(view), _bubble(Own<OrderBubble>(*view.WantBubble))
{
    view.AcceptTrigger->SetProductAccepter(*this);
    view.AcceptTrigger->SetCafeTable(this);
}

ITableSeatPointView& CafeTable::BookSeat(ICafeClient& client)
{
    // The index is the client count before this one joins: at an empty table the first client gets
    // seat 0 and the next seat 1. When the count equals the number of seats, at() throws.
    ITableSeatPointView& seat = *_view->SeatPointView.at(_clients.size());
    _clients.emplace_back(client);
    return seat;
}

void CafeTable::RemoveClient(ICafeClient& client)
{
    std::erase(_clients, Ref<ICafeClient>(client));
    if (_clients.empty())
        Clear();
}

void CafeTable::Clear()
{
    if (_order && _order->IsCanceled())
        _bubble->UpdateData(_order);
    _order = nullptr;

    // The list is emptied before the first Dispose, so whatever runs from there already sees a
    // table without products.
    for (const ProductPtr& product : std::exchange(_acceptedProduct, {}))
        product->Dispose();
    if (_orderController)
        _orderController->RemoveOrderFromTable(*this);
}

void CafeTable::SetOrder(IOrderController& orderController, OrderPtr order)
{
    // The first controller is kept; a later call with another one changes only the order.
    if (!_orderController)
        _orderController = orderController;
    _order = std::move(order);
    _maxCountAcceptedProduct = static_cast<int>(_order->ProductsData().size());
    _bubble->UpdateData(_order);

    // The old subscription goes first, so that an earlier order can no longer set off the effect.
    _celebration.Dispose();
    _celebration = _order->OnCompleted().Subscribe(*this, [this] { _view->CompleteFX->Play(); });
}

bool CafeTable::CanAccept(std::string_view productName) const
{
    return _order && !_order->IsCompleted() && _order->Wants(productName);
}

Task<> CafeTable::Accept(ProductPtr product)
{
    if (!CanAccept(product->ProductName()))
        co_return;
    // A standard exception from serving ends in the log, so whoever awaits Accept sees it finish
    // normally.
    try
    {
        co_await Serve(product);
    }
    catch (const std::exception& error)
    {
        Log::Error("SOMTHING WRONG \n{}", error.what());
    }
}

Task<> CafeTable::Serve(ProductPtr product)
{
    // Looked up before the product is struck off, because SeatFor asks which client's current
    // order still wants it.
    const Ref<ITableSeatPointView> seat = SeatFor(product->ProductName());
    _orderController->NoteServed(*this, product->ProductName());
    _order->RemoveProduct(product->ProductName());
    _bubble->UpdateData(_order);

    co_await _view->AcceptAnim(product, seat);
    _view->SoundsCollector->InteractSound(false);
    _acceptedProduct.push_back(product);

    co_await Delay(AcceptPause);
    _onAccepterChangeValue.Raise();
    product->Hide();
}

ITableSeatPointView& CafeTable::SeatFor(std::string_view productName) const
{
    for (const auto& client : _clients)
    {
        if (client && client->CurrentOrder() && client->CurrentOrder()->Wants(productName))
            return client->TableSeatPoint();
    }
    // Whoever ordered it has left, but the carrier has already let go of it.
    return *_view->SeatPointView.at(0);
}

} // namespace cafe
