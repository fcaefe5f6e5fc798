#pragma once

#include "Game/Core/Cafe/Area.h"
#include "Game/Core/Price/PriceProductHandler.h"

namespace cafe
{

using AreaList = std::vector<Ref<IAreaResponsibilityCafe>>;

class ICafeMenu : public virtual IProductsDataHolder
{
public:
    virtual void UpdateMenu(const AreaList& areas) = 0;
    /// 0 for a product without a price.
    virtual int GetProductPrice(std::string_view productName) const = 0;
};

/// Every ready-to-eat product that the areas offered at the last update, once each.
class CafeMenu final : public virtual ICafeMenu
{
public:
    const ProductDataList& ProductsData() const override { return _productDatas; }
    void UpdateMenu(const AreaList& areas) override;
    int GetProductPrice(std::string_view productName) const override;

private:
    ProductDataList _productDatas;
    PriceProductHandler _priceProductHandler;
};

} // namespace cafe
