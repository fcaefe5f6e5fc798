#pragma once

#include "Game/Core/Bubble/BubbleData.h"
#include "Game/Core/Products/ProductData.h"

namespace cafe
{

class ICafeMenu;

/// What a client or a table still wants, and what it will pay. Make one with `Share<Order>()`.
class IOrder : public virtual IProductsDataHolder, public virtual IBubbleData
{
public:
    virtual int PaymentAmount() const = 0;
    /// At the menu's price of this moment. An order that holds a product is open.
    virtual void AddProduct(IProductData& product, const ICafeMenu& menu) = 0;
    /// One product of that name has been delivered.
    virtual void RemoveProduct(std::string_view productDataName) = 0;
    virtual void CancelOrder() = 0;
    virtual const Event<>& OnCompleted() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsCanceled() const = 0;

    /// A waiter has claimed it.
    virtual bool IsGetted() const = 0;
    virtual void SetIsGetted(bool isGetted) = 0;
    /// How often a waiter has tried to complete it.
    virtual int TryToComplete() const = 0;
    virtual void SetTryToComplete(int tries) = 0;

    bool IsOpen() const { return !IsCompleted() && !IsCanceled(); }
    bool Wants(std::string_view productName) const { return CountNamed(ProductsData(), productName) > 0; }
};

using OrderPtr = std::shared_ptr<IOrder>;

class Order final : public virtual IOrder, public Owner
{
public:
    const ProductDataList& ProductsData() const override { return _productDatas; }
    int PaymentAmount() const override { return _paymentAmount; }
    void AddProduct(IProductData& product, const ICafeMenu& menu) override;
    void RemoveProduct(std::string_view productDataName) override;
    void CancelOrder() override;
    const Event<>& OnCompleted() const override { return _onCompleted; }
    bool IsCompleted() const override { return _isCompleted; }
    bool IsCanceled() const override { return _isCanceled; }

    bool IsGetted() const override { return _isGetted; }
    void SetIsGetted(bool isGetted) override { _isGetted = isGetted; }
    int TryToComplete() const override { return _tryToComplete; }
    void SetTryToComplete(int tries) override { _tryToComplete = tries; }

    /// `RemoveProduct` for a copy that is only kept in step: nobody is told. False when the product was not wanted.
    bool StrikeOut(std::string_view productDataName);

private:
    ProductDataList _productDatas;
    Event<> _onCompleted;
    int _paymentAmount = 0;
    int _tryToComplete = 0;
    bool _isCompleted = false;
    bool _isCanceled = false;
    bool _isGetted = false;
};

} // namespace cafe
