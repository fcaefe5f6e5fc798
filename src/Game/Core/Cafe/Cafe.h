#pragma once

#include "Game/Core/Cafe/CafeMenu.h"
#include "Game/Core/Cafe/OrderController.h"

namespace cafe
{

/// The level's cafe: its areas, its menu and its orders.
class ICafe : public virtual Interface
{
public:
    virtual bool Initialized() const = 0;
    /// Hands a client's order to its table.
    virtual void CreateOrder(ICafeTable& table, OrderPtr order) = 0;
    virtual const ICafeMenu& Menu() const = 0;
    /// Nothing rebuilds the menu on its own.
    virtual void UpdateMenu() = 0;
    virtual const AreaList& AreaResponsibilities() const = 0;

    /// The first area that is a `T`, or null.
    template <class T> T* GetAreaResponsibilityCafe() const
    {
        for (const auto& area : AreaResponsibilities())
        {
            if (T* found = dynamic_cast<T*>(area.Get()))
                return found;
        }
        return nullptr;
    }
};

/// It is made before the areas exist, and does not own them: the level scope adds them once it is built.
class Cafe final : public virtual ICafe, public Owner
{
public:
    void AddArea(IAreaResponsibilityCafe& area) { _areaResponsibilities.emplace_back(area); }

    bool Initialized() const override { return true; }
    void CreateOrder(ICafeTable& table, OrderPtr order) override;
    const ICafeMenu& Menu() const override { return _menu; }
    void UpdateMenu() override;
    const AreaList& AreaResponsibilities() const override { return _areaResponsibilities; }

private:
    AreaList _areaResponsibilities;
    CafeMenu _menu;
    Owned<OrderController> _orderController = Own<OrderController>();
};

} // namespace cafe
