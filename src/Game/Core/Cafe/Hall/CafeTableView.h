/*
 * Holds what the scene supplies to a table and its seats. Clients see a seat only through
 * ITableSeatPointView, which a booking returns, while the table reads the view's public fields
 * directly.
 */
#pragma once

#include "Game/Core/Cafe/Unlocking/UnlockTrigger.h"
#include "Game/Core/Products/Product.h"

namespace cafe
{

class ProductAcceptTrigger;
class SoundsCollector;
class WantBubbleView;

class ITableSeatPointView : public virtual Interface
{
public:
    /// On the seat's surface, facing the table.
    virtual SceneObject& SeatPoint() const = 0;
    // Served products become children of this object and come to rest at its origin.
    virtual SceneObject& FoodPoint() const = 0;
};

class TableSeatPointView final : public Component, public virtual ITableSeatPointView
{
public:
    void Describe(Fields& fields) override;

    SceneObject& SeatPoint() const override { return *_seatPoint; }
    SceneObject& FoodPoint() const override { return *_foodPoint; }

private:
    Ref<SceneObject> _seatPoint;
    Ref<SceneObject> _foodPoint;
};

class CafeTableView final : public BaseUnlockableView
{
public:
    void Describe(Fields& fields) override;

    /// Slides the product to the place in front of a seat.
    Task<> AcceptAnim(ProductPtr product, Ref<ITableSeatPointView> seat);

    Ref<ProductAcceptTrigger> AcceptTrigger;
    Ref<WantBubbleView> WantBubble;
    Ref<ParticleSystem> CompleteFX;
    // Its size is the table's capacity. Index 0 also takes the food that no seated client wants
    // any more.
    std::vector<Ref<TableSeatPointView>> SeatPointView;
    Ref<SceneObject> WaiterPose;
    Ref<cafe::SoundsCollector> SoundsCollector;

private:
    float _acceptAcceptAniDuration = 0.2f;
};

} // namespace cafe
