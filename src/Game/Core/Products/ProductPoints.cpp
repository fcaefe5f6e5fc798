/*
 * Deals out points to products from a queue and records who stands where, so that a point can be
 * given back.
 */
#include "Game/Core/Products/ProductPoints.h"

namespace cafe
{

void ProductPoints::Reset(const PointList& points)
{
    _all = points;
    _free.assign(points.begin(), points.end());
    // Products placed before the reset are forgotten; releasing one of them later does nothing.
    _occupied.clear();
}

SceneObject& ProductPoints::Occupy(ProductPtr product)
{
    if (_all.empty())
        throw std::logic_error("There is no point for " + product->ProductName());
    // With three points and no release, the fourth product shares the first point. That point is
    // then recorded twice, and each release queues it again.
    if (_free.empty())
        _free.assign(_all.begin(), _all.end());

    _occupied.push_back({std::move(product), _free.front()});
    _free.pop_front();
    return *_occupied.back().Point;
}

void ProductPoints::Release(const IProduct& product)
{
    const auto place =
        std::ranges::find_if(_occupied, [&](const auto& data) { return data.Product.get() == &product; });
    if (place == _occupied.end())
        return;
    _free.push_back(place->Point);
    _occupied.erase(place);
}

ProductPtr TakeOldest(ProductList& products)
{
    if (products.empty())
        return nullptr;
    ProductPtr oldest = std::move(products.front());
    products.erase(products.begin());
    return oldest;
}

} // namespace cafe
