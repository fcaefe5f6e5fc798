/*
 * Computes speed, capacity, prices, limits and times from an upgrade level, where level 0 stands
 * for the start value in most formulas.
 */
#pragma once

#include "Game/GeneralKit/Help/Wrapping.h"

/// How things grow with an upgrade level.
namespace cafe::LevelMath
{

constexpr float SpeedFromLevel(int lvl)
{
    constexpr float GainPerLevel = 0.1f;
    return static_cast<float>(lvl) * GainPerLevel + 1;
}

constexpr int CarryMaxFromLevel(int lvl)
{
    constexpr int StartCapacity = 6;
    return Wrapping::Add(lvl, StartCapacity);
}

constexpr int PriceFromLevel(int lvl, int startPrice)
{
    // Grows by one start price per level: 50 at level 0, 150 at level 2.
    return Wrapping::Add(Wrapping::Multiply(startPrice, lvl), startPrice);
}

constexpr int CalculateLimitMoneyMachineFromLevel(int lvl, int startMoneyLimit)
{
    return PriceFromLevel(lvl, startMoneyLimit);
}

constexpr float CalculatePlaySessionMachineFromLevel(int lvl, float startTime)
{
    // Level 0 gives half of `startTime`, level 1 all of it and level 3 twice as much.
    return static_cast<float>(Wrapping::Add(lvl, 1)) * 0.5f * startTime;
}

constexpr int CalculateTruckCoolDownFromLevel(int lvl)
{
    constexpr int Seconds[] = {20, 15, 12, 10};
    // Levels 1 to 3 give 15, 12 and 10; any other level reads the first entry, 20.
    return Seconds[lvl >= 1 && lvl <= 3 ? lvl : 0];
}

} // namespace cafe::LevelMath
