/*
 * Puts the textures of a chosen style on the shared materials of the kitchen or the hall, and
 * builds the first ownership record from the configured styles.
 */
#include "Game/Core/Style/CustomizeCafeConfig.h"

namespace cafe
{
namespace
{

template <class Style> StyleSaveData::Ownership OwningTheFirst(const std::vector<Style>& styles)
{
    StyleSaveData::Ownership owned;
    // `owned.empty()` is evaluated before the entry goes in, so it is true for the first style
    // alone: styles A, B and C give true, false, false. A repeated name leaves the earlier entry
    // as it was.
    for (const Style& style : styles)
        owned.emplace(style.Name, owned.empty());
    return owned;
}

} // namespace

REGISTER_TYPE(CustomizeCafeConfig);

void CustomizeCafeConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, hallDatas, kitchenDatas, _floorMaterialKitchen, _wallMaterialKitchen);
    DESCRIBE(fields, _floorMaterialHall, _wallMaterialHall, _tableMaterial, _propsHallMaterial, _propsKitchenMaterial);
}

void CustomizeCafeConfig::ApplyToKitchen(const KitchenData& style) const
{
    _floorMaterialKitchen->MainTexture = style.TextureFloor;
    _wallMaterialKitchen->MainTexture = style.TextureWall;
    // The props have no texture of their own in a style; they take that of the walls.
    _propsKitchenMaterial->MainTexture = style.TextureWall;
}

void CustomizeCafeConfig::ApplyToHall(const HallData& style) const
{
    _floorMaterialHall->MainTexture = style.TextureFloor;
    _wallMaterialHall->MainTexture = style.TextureWall;
    _propsHallMaterial->MainTexture = style.TextureWall;
    _tableMaterial->MainTexture = style.TextureTable;
}

StyleSaveData StyleSaveData::Initial(const CustomizeCafeConfig& config)
{
    return {.HallData = OwningTheFirst(config.hallDatas), .KitchenData = OwningTheFirst(config.kitchenDatas)};
}

} // namespace cafe
