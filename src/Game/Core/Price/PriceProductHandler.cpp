/*
 * Keeps one price per product name; adding a name again changes nothing, and a failed lookup gives
 * 0 without creating an entry.
 */
#include "Game/Core/Price/PriceProductHandler.h"

namespace cafe
{

void PriceProductHandler::Add(const std::string& productName, int price)
{
    _productPrices.try_emplace(productName, price);
}

int PriceProductHandler::TryGetPrice(std::string_view productName) const
{
    const auto found = _productPrices.find(productName);
    return found == _productPrices.end() ? 0 : found->second;
}

} // namespace cafe
