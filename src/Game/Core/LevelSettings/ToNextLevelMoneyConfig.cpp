/*
 * Registers the asset that holds each level's money goal.
 */
#include "Game/Core/LevelSettings/ToNextLevelMoneyConfig.h"

namespace cafe
{

REGISTER_TYPE(ToNextLevelMoneyConfig);

} // namespace cafe
