#include "Game/Core/Updates/UpgradeConfig.h"

namespace cafe
{

REGISTER_TYPE(UpgradeConfig);
REGISTER_TYPE(PlayerUpgradeConfig);
REGISTER_TYPE(LevelsUpgradeConfig);

} // namespace cafe
