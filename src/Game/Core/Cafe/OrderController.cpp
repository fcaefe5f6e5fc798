/*
 * Merges the orders of a table's clients into one combined order per table and chooses which order
 * the table shows.
 */
#include "Game/Core/Cafe/OrderController.h"

#include "Game/Core/Cafe/Hall/CafeTable.h"

namespace cafe
{

void OrderController::AddOrder(ICafeTable& table, OrderPtr order, const ICafeMenu& menu)
{
    std::shared_ptr<Order>& combined = _orderData[&table];
    const bool isFirst = !combined;
    if (isFirst)
        combined = Share<Order>();

    // Has to run before the move below, which can leave order null.
    for (const auto& product : order->ProductsData())
        combined->AddProduct(*product, menu);
    table.SetOrder(*this, isFirst ? std::move(order) : combined);
}

void OrderController::NoteServed(const ICafeTable& table, std::string_view productName)
{
    const std::shared_ptr<Order> combined = Find(table);
    // A table that shows the combined order itself is skipped, so that a delivery already struck
    // from it is not taken off twice.
    if (combined && combined != table.GetOrder())
        combined->StrikeOut(productName);
}

std::shared_ptr<Order> OrderController::Find(const ICafeTable& table) const
{
    const auto found = _orderData.find(&table);
    return found == _orderData.end() ? nullptr : found->second;
}

} // namespace cafe
