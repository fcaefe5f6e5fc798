/*
 * Lists the scene fields that upgradable props share, and moves a prop to a level.
 */
#include "Game/Core/Updates/Upgradable.h"

#include "Engine/Graphics/Texture.h"
#include "Game/Core/Updates/UpgradeTrigger.h"

namespace cafe
{

void AUpgradable::DescribeUpgrades(Fields& fields)
{
    fields.Add("UpgradeConfig", _upgradeConfig);
    fields.Add("UpgradeTrigger", _upgradeTrigger);
    fields.Add("MachineType", _machineType);
    fields.Add("MachineNameRus", _machineNameRus);
    fields.Add("MachineNameEng", _machineNameEng);
    fields.Add("Icon", _icon);
}

void AUpgradable::Upgrade(int level)
{
    // Looked up first, because Row throws for a level outside the table and the prop then keeps
    // its old one.
    const UpgradeLevel& row = _upgradeConfig->Row(level);
    _targetUpgadeLevel = level;
    Apply(row);
}

} // namespace cafe
