#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// What things cost, level by level. Each list has an entry for every level; read it with the operations below.
class UpgradePriceConfig final : public Asset
{
public:
    /// Props, the hero and the staff can each be upgraded this many times.
    static constexpr int UpgradeSteps = 3;

    void Describe(Fields& fields) override;

    // Levels and steps count from 1. A missing entry throws.
    int BuyPriceAt(int level) const;
    int UpgradePriceAt(int level, int step) const;
    int NextLevelPriceAt(int level) const;
    int StartMoneyAt(int level) const;

    std::vector<int> BuyFarmOrMachinePrice;
    std::vector<int> UP1Price;
    std::vector<int> UP2Price;
    std::vector<int> UP3Price;
    std::vector<int> NextLevelPrice;
    /// The pile that waits at the register the first time a level is played.
    std::vector<int> StartMoney;
};

} // namespace cafe
