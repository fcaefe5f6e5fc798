#pragma once

#include "Game/Core/Updates/UpgradeConfig.h"

namespace cafe
{

class Texture;
class UpgradeController;
class UpgradeTrigger;

/// A prop's kind, by which its upgrade card may choose a picture.
enum class MachineType
{
    Cook,
    Bake,
    Juice,
    Milk,
    Farm,
    Drone
};

/// A machine, a plot, a pen or the delivery stand, as the upgrades see it.
class IUpgradable : public virtual Interface
{
public:
    /// From 1 to the number of rows of its table.
    virtual int TargetUpgadeLevel() const = 0;
    virtual const UpgradeConfig& GetUpgradeConfig() const = 0;
    /// Null for a prop that looks the same at every level.
    virtual UpgradeTrigger* GetUpgradeTrigger() const = 0;
    virtual MachineType GetMachineType() const = 0;
    /// Applies that level's row. To have it saved as well, go through the prop's `UpgradeController`.
    virtual void Upgrade(int level) = 0;
    virtual const std::string& MachineNameRus() const = 0;
    virtual const std::string& MachineNameEng() const = 0;
    virtual Ref<Texture> Icon() const = 0;
};

/// The scene data that the views of all upgradable props share.
class AUpgradable : public virtual IUpgradable
{
public:
    int TargetUpgadeLevel() const final { return _targetUpgadeLevel; }
    const UpgradeConfig& GetUpgradeConfig() const final { return *_upgradeConfig; }
    UpgradeTrigger* GetUpgradeTrigger() const final { return _upgradeTrigger.Get(); }
    MachineType GetMachineType() const final { return _machineType; }
    void Upgrade(int level) final;
    const std::string& MachineNameRus() const final { return _machineNameRus; }
    const std::string& MachineNameEng() const final { return _machineNameEng; }
    Ref<Texture> Icon() const final { return _icon; }

    /// Set by the prop's logic, which owns it.
    Ref<UpgradeController> _upgradeController;

protected:
    void DescribeUpgrades(Fields& fields);
    /// `TargetUpgadeLevel` is already the row's.
    virtual void Apply(const UpgradeLevel& row) = 0;

private:
    int _targetUpgadeLevel = 1;
    Ref<UpgradeConfig> _upgradeConfig;
    Ref<UpgradeTrigger> _upgradeTrigger;
    MachineType _machineType = MachineType::Cook;
    std::string _machineNameRus;
    std::string _machineNameEng;
    Ref<Texture> _icon;
};

} // namespace cafe
