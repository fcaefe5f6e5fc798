#pragma once

#include "Game/Core/Triggers/AreaProgressViews.h"

namespace cafe
{

// The zones in which products change hands. They watch nothing themselves: a carrier finds one on the object it
// touches.

class ICafeTable;
class IWaiterStaff;

class ProductCollectTrigger : public Component
{
public:
    void Describe(Fields& fields) override;

    const Ref<IProductMaker>& Maker() const { return _maker; }
    virtual void SetProductMaker(IProductMaker& productMaker);

    /// What the maker tells the zone's display, if it has one: how many products it can hold, that the next one takes
    /// so long, that none is being made.
    virtual void ShowCapacity(int) {}
    virtual void ShowMaking(float) {}
    virtual void ShowIdle() {}

    /// One waiter at a time may hold the zone. False when any does, this one included.
    bool TryRegisterWaiter(Ref<IWaiterStaff> waiter);
    bool IsTargetWaiter(const Ref<IWaiterStaff>& waiter) const { return _waiterStaff == waiter; }
    void UnregisterWaiter(const Ref<IWaiterStaff>& waiter);

    /// An optional pointer over the zone, which the maker switches on.
    Ref<SceneObject> Arrow;

private:
    Ref<IProductMaker> _maker;
    Ref<IWaiterStaff> _waiterStaff;
};

class ProductCollectTriggerWithProgress final : public ProductCollectTrigger
{
public:
    void Describe(Fields& fields) override;
    void SetProductMaker(IProductMaker& productMaker) override;
    void ShowCapacity(int count) override { makeProgress->UpdateMaxValueAnim(count); }
    void ShowMaking(float seconds) override { makeProgress->UpdateProgressAnim(seconds, 1); }
    void ShowIdle() override { makeProgress->UpdateProgressAnim(0, 0); }

    Ref<AreaMakeProgressView> makeProgress;
};

class ProductAcceptTrigger : public Component
{
public:
    const Ref<IAcceptProducts>& ProductAccepter() const { return _productAccepter; }
    virtual void SetProductAccepter(IAcceptProducts& accepter);
    /// Tells the zone's display, if it has one, how many products the accepter can hold.
    virtual void ShowCapacity(int) {}

    /// Empty unless this is a table's zone.
    const Ref<ICafeTable>& Table() const { return _table; }
    void SetCafeTable(Ref<ICafeTable> table) { _table = std::move(table); }

private:
    Ref<IAcceptProducts> _productAccepter;
    Ref<ICafeTable> _table;
};

class ProductAcceptTriggerWithProgress final : public ProductAcceptTrigger
{
public:
    void Describe(Fields& fields) override;
    void SetProductAccepter(IAcceptProducts& accepter) override;
    void ShowCapacity(int count) override { acceptProgress->UpdateMaxValueAnim(count); }

    Ref<AreaAcceptProgressView> acceptProgress;
};

} // namespace cafe
