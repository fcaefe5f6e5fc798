/*
 * Sums the saved unlock records of a level's areas and blends that count with money into one
 * progress share.
 */
#include "Game/Core/LevelSettings/LevelProgress.h"

#include "Game/Core/Cafe/Unlocking/UnlockData.h"

namespace cafe
{

LevelProgress LevelProgress::Load(ISaveService& saveService, std::span<const Ref<SaveNameConfig>> areas, int level)
{
    LevelProgress progress;
    for (const Ref<SaveNameConfig>& area : areas)
    {
        const auto records = saveService.Load<SaveUnlockData>(area->KeyFor(level)).UnlockDatas;
        progress.total += static_cast<int>(records.size());
        progress.unlocked += static_cast<int>(std::ranges::count_if(records, &UnlockData::UnlockState));
    }
    return progress;
}

float LevelProgress::Share(int money, int goal) const
{
    // Without records the division would be by zero, so this half counts as 0.
    const float unlockShare = total == 0 ? 0 : static_cast<float>(unlocked) / static_cast<float>(total);
    // Capped at 1. With 3 of 4 unlocked and 50 of 200 money, the result is (0.75 + 0.25) / 2 =
    // 0.5.
    const float moneyShare = money >= goal ? 1 : static_cast<float>(money) / static_cast<float>(goal);
    return (unlockShare + moneyShare) / 2;
}

} // namespace cafe
