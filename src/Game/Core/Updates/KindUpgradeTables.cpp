/*
 * Registers the animal, machine and vegetable tables and one empty component.
 */
#include "Game/Core/Updates/KindUpgradeTables.h"

namespace cafe
{

REGISTER_TYPE(UpgradeAnimalsConfig);
REGISTER_TYPE(UpgradeMachinesConfig);
REGISTER_TYPE(UpgradeVegetableConfig);
REGISTER_TYPE(IupgradeController);

} // namespace cafe
