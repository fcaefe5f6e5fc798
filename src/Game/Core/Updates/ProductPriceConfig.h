#pragma once

#include "Game/Core/Updates/TableLookup.h"
#include "Game/PriceLevelData.h"

namespace cafe
{

struct InLevelProductsData
{
    void Describe(Fields& fields) { DESCRIBE(fields, Level, Prices); }

    int Level = 0;
    std::vector<ProductsDataElement> Prices;
};

/// Product prices of all the levels in one table. A running level reads its own `PriceLevelData`.
class ProductPriceConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, inLevelProductsDatas); }

    const InLevelProductsData& Row(int level) const
    {
        return RowWith(*this, inLevelProductsDatas, &InLevelProductsData::Level, level);
    }

    std::vector<InLevelProductsData> inLevelProductsDatas;
};

} // namespace cafe
