#pragma once

#include "Game/Core/Cafe/Order.h"

#include <map>

namespace cafe
{

class ICafeTable;

/// Keeps one combined order for each table. A table shows its first client's own order, and the combined one as soon as
/// a second client has ordered.
class IOrderController : public virtual Interface
{
public:
    /// The table's combined order; null when nobody there has ordered.
    virtual OrderPtr OrderData(const ICafeTable& table) const = 0;
    virtual void AddOrder(ICafeTable& table, OrderPtr order, const ICafeMenu& menu) = 0;
    /// Keeps the combined order in step while the table still shows a client's own.
    virtual void NoteServed(const ICafeTable& table, std::string_view productName) = 0;
    virtual void RemoveOrderFromTable(const ICafeTable& table) = 0;
};

class OrderController final : public virtual IOrderController, public Owner
{
public:
    OrderPtr OrderData(const ICafeTable& table) const override { return Find(table); }
    void AddOrder(ICafeTable& table, OrderPtr order, const ICafeMenu& menu) override;
    void NoteServed(const ICafeTable& table, std::string_view productName) override;
    void RemoveOrderFromTable(const ICafeTable& table) override { _orderData.erase(&table); }

private:
    std::shared_ptr<Order> Find(const ICafeTable& table) const;

    std::map<const ICafeTable*, std::shared_ptr<Order>> _orderData;
};

} // namespace cafe
