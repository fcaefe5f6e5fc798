#pragma once

#include "Game/Core/Products/Product.h"

#include <deque>

namespace cafe
{

using PointList = std::vector<Ref<SceneObject>>;

/// Shares out the points of a counter among products. A point that is given back goes to the end of the queue.
class ProductPoints
{
public:
    /// Every point is free, in list order.
    void Reset(const PointList& points);

    /// Gives the product the next free point. When none is free they are shared out anew, so products pile up.
    SceneObject& Occupy(ProductPtr product);
    /// Does nothing for a product that has no point.
    void Release(const IProduct& product);

    int FreeCount() const { return static_cast<int>(_free.size()); }

private:
    PointList _all;
    std::deque<Ref<SceneObject>> _free;
    std::vector<ProductPositionData> _occupied;
};

/// Removes and answers the oldest product of a list; null when it is empty.
ProductPtr TakeOldest(ProductList& products);

} // namespace cafe
