#pragma once

#include "Game/Core/Cafe/Order.h"

namespace cafe
{

struct ClientOrderSettings
{
    void Describe(Fields& fields)
    {
        DESCRIBE(fields, MaxCountIdenticalProductsInOrder, MaxCountProductsInOrder, MinCountProductsInOrder);
    }

    /// How many of one product a table may order. It also bounds the size of a group.
    float MaxCountIdenticalProductsInOrder = 2;
    int MaxCountProductsInOrder = 4;
    int MinCountProductsInOrder = 1;
};

/// The own order of one of the `guests` who have booked a table. `tableOrder` is null for the first to sit down.
OrderPtr MakeOrder(const ICafeMenu& menu, const ClientOrderSettings& settings, int guests, const IOrder* tableOrder);

} // namespace cafe
