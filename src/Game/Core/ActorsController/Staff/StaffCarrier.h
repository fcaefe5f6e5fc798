#pragma once

#include "Game/Core/ActorsController/Staff/StaffUnit.h"
#include "Game/Core/Products/TrayForProducts.h"

#include <map>

namespace cafe
{

class Collider;
class Label;
class ProductCollectTrigger;

/// The view of a waiter or a helper.
class ACarrierView : public AStaffView
{
public:
    void Describe(Fields& fields) override;

    Ref<Collider> Trigger;
    Ref<cafe::TrayView> TrayView;
    /// Says what it is doing, for developers.
    Ref<Label> _stateText;
};

/// How many of each product are still to be picked up.
class ProductNeeds
{
public:
    bool Has(std::string_view productName) const { return _counts.contains(productName); }
    int Count(std::string_view productName) const;
    void Add(const std::string& productName, int count) { _counts[productName] += count; }
    /// Lowers a need by one, and forgets it once it is met.
    void StrikeOne(std::string_view productName);
    void Clear() { _counts.clear(); }

private:
    std::map<std::string, int, std::less<>> _counts;
};

/// The hands of a waiter or a helper. It picks up what is needed in any collect zone that the unit stands in, and hands
/// over where it is told to.
class StaffCarrier final : public Owner
{
public:
    static constexpr int TrayCapacity = 5;

    explicit StaffCarrier(ACarrierView& view);

    TrayForProducts& Tray() const { return *_tray; }
    const ProductList& Products() const { return _tray->Products(); }

    /// For a zone that has just been entered.
    Task<> HandOver(Ref<ProductAcceptTrigger> zone);
    /// For a zone in which the unit stands: starts a hand-over when none runs and something would be taken.
    void Offer(const Ref<ProductAcceptTrigger>& zone);

    ProductNeeds Needs;

private:
    void PickUp(const ProductCollectTrigger& zone);

    Ref<ACarrierView> _view;
    Owned<TrayForProducts> _tray;
    Subscription _pauseAfterTake;
    int _handOvers = 0;
};

} // namespace cafe
