/*
 * Composes a guest's own order by random picks from the menu. MakeOrder branches on whether the
 * table has an order yet: the first guest picks from the plain menu, later ones from what the
 * table's limit on identical products still leaves. The table's order is only read here.
 */
#include "Game/Core/ActorsController/Clients/OrderComposition.h"

#include "Game/Core/Cafe/CafeMenu.h"

namespace cafe
{

namespace
{

// Rounds down, so 1 product for 2 guests gives 0 each.
int ShareOf(int products, int guests)
{
    return guests == 0 ? 0 : products / guests;
}

/// Each product of the menu as many times as the table may still take it.
ProductDataList CalculateProductsForOrder(const ICafeMenu& menu, const IOrder& tableOrder, float limit)
{
    ProductDataList candidates;
    for (const auto& product : menu.ProductsData())
    {
        const int ordered = CountNamed(tableOrder.ProductsData(), product->ProductName());
        // With a limit of 2, a product ordered once is added once more, and one ordered twice not
        // at all.
        for (int count = ordered; static_cast<float>(count) < limit; ++count)
            candidates.push_back(product);
    }
    return candidates;
}

/// A lone guest takes one product. The first of a group leaves the ordering to the others, unless the menu is short.
void OrderFirst(IOrder& order, const ICafeMenu& menu, const ClientOrderSettings& settings, int guests)
{
    ProductDataList choice = menu.ProductsData();
    int picks = std::ssize(choice) < guests ? settings.MinCountProductsInOrder
                                            : ShareOf(std::min(settings.MaxCountProductsInOrder, 1), guests);
    for (; picks > 0 && !choice.empty(); --picks)
    {
        const Ref<IProductData> product = Random::Pick(choice);
        order.AddProduct(*product, menu);
        const int ordered = CountNamed(order.ProductsData(), product->ProductName());
        // Drops the product from the choice altogether once this order holds the limit of it.
        if (static_cast<float>(ordered) == settings.MaxCountIdenticalProductsInOrder)
            std::erase(choice, product);
    }
}

void OrderMore(IOrder& order, const ICafeMenu& menu, const ClientOrderSettings& settings, int guests,
               const IOrder& tableOrder)
{
    ProductDataList candidates = CalculateProductsForOrder(menu, tableOrder, settings.MaxCountIdenticalProductsInOrder);
    // Three products with a limit of 2 and one already ordered leave 5 candidates; for 2 guests
    // that is 5 / 2 = 2 picks. If candidates run out, the order stays shorter than the minimum, or
    // empty.
    int picks = std::max(ShareOf(static_cast<int>(candidates.size()), guests), settings.MinCountProductsInOrder);
    for (; picks > 0 && !candidates.empty(); --picks)
    {
        const Ref<IProductData> product = Random::Pick(candidates);
        order.AddProduct(*product, menu);
        // Removes a single copy, so the product can be picked again while other copies remain.
        candidates.erase(std::ranges::find(candidates, product));
    }
}

} // namespace

OrderPtr MakeOrder(const ICafeMenu& menu, const ClientOrderSettings& settings, int guests, const IOrder* tableOrder)
{
    OrderPtr order = Share<Order>();
    if (tableOrder)
        OrderMore(*order, menu, settings, guests, *tableOrder);
    else
        OrderFirst(*order, menu, settings, guests);
    return order;
}

} // namespace cafe
