#pragma once

#include "Game/Core/Products/ProductData.h"

#include <map>

namespace cafe
{

struct ProductPrice
{
    Ref<IProductData> Product;
    int Price = 0;
};

/// An area that prices its products for the menu.
class IPriceProductHolder : public virtual Interface
{
public:
    /// One entry for each definition.
    virtual const std::vector<ProductPrice>& PriceReadyProducts() const = 0;
};

/// Prices by product name. The first price given for a name stays.
class PriceProductHandler
{
public:
    void Add(const std::string& productName, int price);
    /// 0 for a name without a price.
    int TryGetPrice(std::string_view productName) const;

private:
    std::map<std::string, int, std::less<>> _productPrices;
};

} // namespace cafe
