/*
 * Describes product definitions to the engine and finds them by name, with a linear search through
 * the database.
 */
#include "Game/Core/Products/ProductData.h"

#include "Engine/Graphics/Texture.h"
#include "Game/Core/Products/Product.h"

namespace cafe
{

REGISTER_TYPE(ProductConfig);
REGISTER_TYPE(ProductDatabase);

int CountNamed(const ProductDataList& products, std::string_view productName)
{
    return static_cast<int>(
        std::ranges::count_if(products, [&](const auto& product) { return product->ProductName() == productName; }));
}

void ProductConfig::Describe(Fields& fields)
{
    // These keys are plain strings, independent of the member names, so renaming a member does not
    // change its key.
    fields.Add("ProductName", _productName);
    fields.Add("ProductSprite", _productSprite);
    fields.Add("ProductViewPfb", _productViewPfb);
    fields.Add("ReadyToEat", _readyToEat);
}

void ProductDatabase::Describe(Fields& fields)
{
    DESCRIBE(fields, _productConfigs);
}

IProductData* ProductDatabase::GetProductData(std::string_view productName) const
{
    // If two configs share a name, the earlier one in the list wins. The answer points to the
    // config itself, not to a copy.
    for (const auto& config : _productConfigs)
    {
        if (config->ProductName() == productName)
            return config.Get();
    }
    Log::Error("{} don`t found!!!", productName);
    return nullptr;
}

} // namespace cafe
