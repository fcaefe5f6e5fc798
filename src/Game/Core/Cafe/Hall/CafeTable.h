/*
 * Declares the table as clients and the hall see it, and the class behind it. A table is an
 * accepter of products and an unlockable at once: clients book seats, an order is set, products
 * are accepted against it, and the last departure resets it. Who sits here and what was served is
 * kept in the table, while places and effects come from the view.
 */
#pragma once

#include "Game/Core/Bubble/Bubble.h"
#include "Game/Core/Cafe/Hall/CafeTableView.h"
#include "Game/Core/Cafe/OrderController.h"
#include "Game/Core/Cafe/Unlocking/Unlockable.h"
#include "Game/Core/Products/Carrying.h"

namespace cafe
{

class ICafeClient;

class ICafeTable : public virtual IAcceptProducts, public virtual IUnlockable
{
public:
    /// Null until a client has ordered, and again once the last has left.
    virtual const OrderPtr& GetOrder() const = 0;
    /// Only replaces the order: the bubble and the order controller hear nothing of it.
    virtual void SetOrder(OrderPtr order) = 0;
    /// Where a waiter stands to serve.
    virtual SceneObject& TableWaiterPose() const = 0;
    virtual int MaxNumberOfSeats() const = 0;
    virtual int ClientCountInSeat() const = 0;
    // Says nothing about unlocking: a locked table without clients also counts as free.
    virtual bool IsFree() const = 0;
    /// There must be a seat left.
    virtual ITableSeatPointView& BookSeat(ICafeClient& client) = 0;
    /// The last client to leave clears the table.
    virtual void RemoveClient(ICafeClient& client) = 0;
    // Besides replacing the order, this updates the bubble, the product limit and the completion
    // effect.
    virtual void SetOrder(IOrderController& orderController, OrderPtr order) = 0;
};

class CafeTable final : public AUnlockable, public virtual ICafeTable
{
public:
    CafeTable(CafeTableView& view, IUnlockData& unlockData, IMoneyService& moneyService);

    const OrderPtr& GetOrder() const override { return _order; }
    void SetOrder(OrderPtr order) override { _order = std::move(order); }
    SceneObject& TableWaiterPose() const override { return *_view->WaiterPose; }
    int MaxNumberOfSeats() const override { return static_cast<int>(_view->SeatPointView.size()); }
    int ClientCountInSeat() const override { return static_cast<int>(_clients.size()); }
    bool IsFree() const override { return _clients.empty(); }
    ITableSeatPointView& BookSeat(ICafeClient& client) override;
    void RemoveClient(ICafeClient& client) override;
    void SetOrder(IOrderController& orderController, OrderPtr order) override;

    const ProductList& AcceptedProducts() const override { return _acceptedProduct; }
    Task<> Accept(ProductPtr product) override;
    bool CanAccept(std::string_view productName) const override;
    int MaxCountAcceptedProduct() const override { return _maxCountAcceptedProduct; }
    const Event<>& OnAccepterChangeValue() const override { return _onAccepterChangeValue; }

private:
    // Needs both an order and a controller: it uses them without a check.
    Task<> Serve(ProductPtr product);
    ITableSeatPointView& SeatFor(std::string_view productName) const;
    void Clear();

    Ref<CafeTableView> _view;
    Owned<OrderBubble> _bubble;
    // Null until the first SetOrder that brings a controller, then kept even after the table is
    // cleared.
    Ref<IOrderController> _orderController;
    OrderPtr _order;
    // Follows the completion of one order at a time; each SetOrder with a controller replaces it.
    Subscription _celebration;
    std::vector<Ref<ICafeClient>> _clients;
    ProductList _acceptedProduct;
    // The size of the last order that came with a controller, so 3 for three products. Clearing
    // the table leaves it as it was.
    int _maxCountAcceptedProduct = 0;
    Event<> _onAccepterChangeValue;
};

} // namespace cafe
