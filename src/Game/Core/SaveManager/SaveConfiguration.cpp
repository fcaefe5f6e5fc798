/*
 * Registers the two assets that hold save keys with the engine.
 */
#include "Game/Core/SaveManager/SaveConfiguration.h"

namespace cafe
{

REGISTER_TYPE(SaveConfiguration);
REGISTER_TYPE(SaveNameConfig);

} // namespace cafe
