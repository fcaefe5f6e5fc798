/*
 * Registers the level settings asset, whose fields the header describes.
 */
#include "Game/Core/LevelSettings/LevelInformation.h"

namespace cafe
{

REGISTER_TYPE(LevelInformation);

} // namespace cafe
