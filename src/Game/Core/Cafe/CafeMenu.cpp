/*
 * Builds the menu from the cafe's areas and answers price queries by product name. One area can
 * supply prices, products or both, so the two checks are independent.
 */
#include "Game/Core/Cafe/CafeMenu.h"

#include "Game/GeneralKit/Help/ListHelper.h"

namespace cafe
{

void CafeMenu::UpdateMenu(const AreaList& areas)
{
    // The list is rebuilt from nothing, so a product that no area offers any more drops out.
    _productDatas.clear();
    for (const auto& area : areas)
    {
        if (const auto prices = area.As<IPriceProductHolder>())
        {
            for (const auto& [product, price] : prices->PriceReadyProducts())
                _priceProductHandler.Add(product->ProductName(), price);
        }
        if (const auto offer = area.As<IProductsDataHolder>())
        {
            for (const auto& product : offer->ProductsData())
            {
                // Products that are not ready to eat stay off the menu.
                if (product->ReadyToEat())
                    ListHelper::AddOnce(_productDatas, product);
            }
        }
    }
    for (const auto& product : _productDatas)
        Log::Write(LogLevel::Error, product->ProductName());
}

int CafeMenu::GetProductPrice(std::string_view productName) const
{
    return _priceProductHandler.TryGetPrice(productName);
}

} // namespace cafe
