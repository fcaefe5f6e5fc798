/*
 * Registers the material type and names the fields that describe it.
 */
#include "Engine/Graphics/Material.h"

namespace cafe
{

REGISTER_TYPE(Material);

void Material::Describe(Fields& fields)
{
    DESCRIBE(fields, Color, MainTexture, TileSize, WorldTiling, Unlit);
}

} // namespace cafe
