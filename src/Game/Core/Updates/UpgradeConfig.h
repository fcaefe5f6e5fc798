#pragma once

#include "Game/Core/Updates/TableLookup.h"

namespace cafe
{

struct UpgradeLevel
{
    void Describe(Fields& fields) { DESCRIBE(fields, Level, Duration, Capacity, Price); }
    void UpgradePrice(int price) { Price = price; }

    int Level = 0;
    /// Seconds to make or to deliver.
    int Duration = 0;
    /// Product places of a farm maker, or the largest delivery. Machines ignore it.
    int Capacity = 0;
    /// Upgrades are charged from `UpgradePriceConfig`, not from here.
    int Price = 0;
};

/// What one machine, plot, pen or delivery stand does at each of its upgrade levels.
class UpgradeConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, upgradeLevels); }

    /// Upgrade levels count from 1.
    const UpgradeLevel& Row(int upgradeLevel) const { return RowAt(*this, upgradeLevels, upgradeLevel); }

    std::vector<UpgradeLevel> upgradeLevels;
};

struct PlayerLevel
{
    void Describe(Fields& fields) { DESCRIBE(fields, Playerlevel, Capacity, Speed); }

    int Playerlevel = 0;
    int Capacity = 0;
    float Speed = 0;
};

/// The hero's tray and speed at each hero level.
class PlayerUpgradeConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, PlayerLevels); }

    const PlayerLevel& Row(int heroLevel) const
    {
        return RowWith(*this, PlayerLevels, &PlayerLevel::Playerlevel, heroLevel);
    }

    /// For a saved level, which may lie outside the table.
    const PlayerLevel& NearestRow(int heroLevel) const;

    std::vector<PlayerLevel> PlayerLevels;
};

struct GameLevelUpgrade
{
    void Describe(Fields& fields) { DESCRIBE(fields, GameLevel, PlayerMaxlvl, WaiterMaxLvl, HelperMaxLvl); }

    int GameLevel = 0;
    int PlayerMaxlvl = 0;
    int WaiterMaxLvl = 0;
    int HelperMaxLvl = 0;
};

/// How far the hero and the staff can be upgraded on each level.
class LevelsUpgradeConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, LevelMaxUpgradeData); }

    const GameLevelUpgrade& Row(int level) const
    {
        return RowWith(*this, LevelMaxUpgradeData, &GameLevelUpgrade::GameLevel, level);
    }

    std::vector<GameLevelUpgrade> LevelMaxUpgradeData;
};

} // namespace cafe
