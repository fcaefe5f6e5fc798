#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// One row of a product price table.
struct ProductsDataElement
{
    void Describe(Fields& fields) { DESCRIBE(fields, ProductName, ProductPrice, ProductDeliveryPrice); }

    std::string ProductName;
    int ProductPrice = 0;
    int ProductDeliveryPrice = 0;
};

/// What a level's products cost. Readers look rows up by `ProductName`.
class PriceLevelData final : public Asset
{
public:
    void Describe(Fields& fields) override;

    std::vector<ProductsDataElement> Data;
};

} // namespace cafe
