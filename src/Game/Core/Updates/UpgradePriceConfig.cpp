/*
 * Reads the price lists by level, all through RowAt, so every lookup shares one way of counting
 * and of failing.
 */
#include "Game/Core/Updates/UpgradePriceConfig.h"

#include "Game/Core/Updates/TableLookup.h"

namespace cafe
{

REGISTER_TYPE(UpgradePriceConfig);

void UpgradePriceConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, BuyFarmOrMachinePrice, UP1Price, UP2Price, UP3Price, NextLevelPrice, StartMoney);
}

int UpgradePriceConfig::BuyPriceAt(int level) const
{
    return RowAt(*this, BuyFarmOrMachinePrice, level);
}

int UpgradePriceConfig::UpgradePriceAt(int level, int step) const
{
    // Pointers spare copying the lists. Step 2 at level 3 picks UP2Price first, then its third
    // entry.
    const std::array<const std::vector<int>*, UpgradeSteps> steps{&UP1Price, &UP2Price, &UP3Price};
    return RowAt(*this, *RowAt(*this, steps, step), level);
}

int UpgradePriceConfig::NextLevelPriceAt(int level) const
{
    return RowAt(*this, NextLevelPrice, level);
}

int UpgradePriceConfig::StartMoneyAt(int level) const
{
    return RowAt(*this, StartMoney, level);
}

} // namespace cafe
