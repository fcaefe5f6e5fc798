#pragma once

#include "Game/Core/Updates/Upgradable.h"

namespace cafe
{

class ISaveService;

struct UpgradeSavedData
{
    void Describe(Fields& fields) { DESCRIBE(fields, TargetLevel); }

    int TargetLevel = 0;
};

/// Loads, saves and applies the upgrade level of one prop. Whoever sells an upgrade takes the money first.
class UpgradeController final : public Owner
{
public:
    /// Brings the prop up at its saved level. `key` names the kind of prop, `index` the prop and `level` the cafe.
    UpgradeController(IUpgradable& upgradable, ISaveService& saveService, int index, std::string_view key, int level);

    IUpgradable& Upgradable() const { return *_upgradable; }
    /// From 1.
    int TargetLevel() const { return _targetLevel; }
    const std::vector<UpgradeLevel>& TargetLevels() const { return _targetLevels; }

    void InitState() { _upgradable->Upgrade(_targetLevel); }
    /// Saves the level, then applies it.
    void UpgradeLevelState(int level);

private:
    Ref<IUpgradable> _upgradable;
    std::vector<UpgradeLevel> _targetLevels;
    int _targetLevel = 1;
    std::string _targetName;
    ISaveService& _saveService;
};

} // namespace cafe
