#pragma once

#include "Game/Core/Products/ProductData.h"
#include "Game/Screens/IUiScreen.h"

#include <map>

namespace cafe
{

/// Prices by product name.
using UnitPrices = std::map<std::string, int, std::less<>>;

/// The order form of the delivery stand. It takes no money: the stand reads the order when the player asks to buy.
class IDeliveryProductsScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnBuyRequest() const = 0;
    /// The close button, and a tap beside the form.
    virtual Stream<> OnCloseRequested() const = 0;
    virtual Stream<> OnClose() const = 0;

    /// Units by product name.
    virtual const std::map<std::string, int>& TargetOrder() const = 0;
    /// One definition for each ordered unit, in the order of the rows.
    virtual ProductDataList productOrderDatas() const = 0;
    /// Of the whole order, with the surcharge.
    virtual int TargetPrice() const = 0;

    /// Comes first, with a price for every product that `SetProducts` is going to list.
    virtual void SetPriceData(UnitPrices data, float additionalPriceKoef) = 0;
    /// Starts an empty order of at most `maxAmount` units.
    virtual void SetProducts(const ProductDataList& productsData, int maxAmount) = 0;
    /// Totals the order and shows the result.
    virtual void SetPrice() = 0;
};

} // namespace cafe
