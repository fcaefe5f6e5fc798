/*
 * Registers the asset type that holds product prices by level.
 */
#include "Game/Core/Updates/ProductPriceConfig.h"

namespace cafe
{

REGISTER_TYPE(ProductPriceConfig);

} // namespace cafe
