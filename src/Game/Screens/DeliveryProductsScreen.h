/*
 * Declares an order form and its rows. The form keeps the counts by product name in _targetOrder,
 * while a row keeps its own amount and passes each change on through ChangeProductCount. HasRoom
 * compares the sum of all counts with the maximum, so the rows share one limit.
 */
#pragma once

#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/IDeliveryProductsScreen.h"

namespace cafe
{

class DeliveryProductsScreen;

/// One product of the order form, with its count between a minus and a plus.
class DeliveryUielement final : public Component
{
public:
    void Describe(Fields& fields) override;
    // Once for each cloned row: a second call would subscribe the buttons again, and one tap would
    // be handled twice.
    void Initialize(DeliveryProductsScreen& screen, IProductData& productData);

private:
    void Add();
    void SetAmount(int amount);

    Ref<Button> _add;
    Ref<Button> _remove;
    Ref<Label> _amountText;
    Ref<Image> _productImage;

    Ref<DeliveryProductsScreen> _screen;
    Ref<IProductData> _productData;
    // Starts at zero like the row's entry in _targetOrder; SetAmount changes both, which keeps
    // them equal.
    int _amount = 0;
};

class DeliveryProductsScreen final : public ABaseScreen, public virtual IDeliveryProductsScreen
{
public:
    void Describe(Fields& fields) override;

    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

    Stream<> OnBuyRequest() const override { return ClicksOf(_buyButton); }
    Stream<> OnCloseRequested() const override { return ClicksOf(_closeButton); }
    Stream<> OnClose() const override { return ClicksOf(_closeButtonScreen); }

    const std::map<std::string, int>& TargetOrder() const override { return _targetOrder; }
    ProductDataList productOrderDatas() const override;
    int TargetPrice() const override { return _targetPrice; }
    void SetPriceData(UnitPrices data, float additionalPriceKoef) override;
    void SetProducts(const ProductDataList& productsData, int maxAmount) override;
    void SetPrice() override;

    bool HasRoom() const { return TotalAmount() < _maxAmount; }
    // Overwrites the count instead of adding to it. A name that is not listed would get a new
    // entry, and SetPrice throws if that name has no price.
    void ChangeProductCount(const std::string& productName, int count);

private:
    int TotalAmount() const;

    Ref<Button> _buyButton;
    Ref<Button> _closeButton;
    Ref<Button> _closeButtonScreen;
    Ref<Label> _priceField;
    Ref<SceneObject> _productContent;
    Ref<DeliveryUielement> _rowTemplate;
    /// Two labels, and their terms, in which "{0}" stands for the number.
    Ref<Label> _maxAmountText;
    std::string _maxAmountString;
    Ref<Label> _targetAmountText;
    std::string _targetAmountString;
    Ref<UiRect> _currentPanelRect;

    ProductDataList _productsData;
    int _maxAmount = 2;
    std::map<std::string, int> _targetOrder;
    UnitPrices _productPrice;
    float _additionalPriceKoef = 0;
    // Written by SetPrice, which runs after each change of the counts; SetPriceData alone leaves
    // it as it was.
    int _targetPrice = 0;
};

} // namespace cafe
