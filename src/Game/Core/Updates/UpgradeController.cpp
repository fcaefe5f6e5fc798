/*
 * Restores a prop's saved upgrade level when built, and later saves and applies each new one.
 * Level 2, key "Oven" and index 0 give the record name Level_2_Oven_0, so changing any of them
 * loses sight of the old record.
 */
#include "Game/Core/Updates/UpgradeController.h"

#include "Game/Core/SaveManager/ISaveService.h"

namespace cafe
{

UpgradeController::UpgradeController(IUpgradable& upgradable, ISaveService& saveService, int index,
                                     std::string_view key, int level)
    : _upgradable(upgradable), _targetLevels(upgradable.GetUpgradeConfig().upgradeLevels),
      _targetName(fmt::format("Level_{}_{}_{}", level, key, index)), _saveService(saveService)
{
    // With five rows, a saved 7 becomes 5 and a saved 0 becomes 1; without a record the level
    // stays 1.
    if (UpgradeSavedData saved; saveService.TryLoad(_targetName, saved))
    {
        Log::Error("Data is updated, level - {}", saved.TargetLevel);
        // A record from outside the table must not keep the cafe from loading.
        _targetLevel = std::max(1, std::min(saved.TargetLevel, static_cast<int>(_targetLevels.size())));
    }
    InitState();
}

void UpgradeController::UpgradeLevelState(int level)
{
    _targetLevel = level;
    _saveService.Save(UpgradeSavedData{level}, _targetName);
    InitState();
}

} // namespace cafe
