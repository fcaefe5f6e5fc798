#pragma once

#include "Engine/Engine.h"
#include "Engine/Graphics/Material.h"

namespace cafe
{

/// What a style of either room has.
struct RoomStyle
{
    void Describe(Fields& fields) { DESCRIBE(fields, Name, TextureFloor, TextureWall, Price); }

    std::string Name;
    Ref<Texture> TextureFloor;
    Ref<Texture> TextureWall;
    int Price = 0;
};

using KitchenData = RoomStyle;

struct HallData : RoomStyle
{
    void Describe(Fields& fields)
    {
        RoomStyle::Describe(fields);
        DESCRIBE(fields, TextureTable);
    }

    Ref<Texture> TextureTable;
};

/// The styles on sale, and the materials through which one reaches every floor, wall and table of its room.
class CustomizeCafeConfig final : public Asset
{
public:
    /// The first style of each list, which is owned from the start, is called so.
    static constexpr std::string_view DefaultStyle = "Default";

    void Describe(Fields& fields) override;

    void ApplyToKitchen(const KitchenData& style) const;
    void ApplyToHall(const HallData& style) const;

    std::vector<HallData> hallDatas;
    std::vector<KitchenData> kitchenDatas;

private:
    Ref<Material> _floorMaterialKitchen;
    Ref<Material> _wallMaterialKitchen;
    Ref<Material> _floorMaterialHall;
    Ref<Material> _wallMaterialHall;
    Ref<Material> _tableMaterial;
    Ref<Material> _propsHallMaterial;
    Ref<Material> _propsKitchenMaterial;
};

/// The styles that the player owns and has chosen. It holds on every level.
struct StyleSaveData
{
    static constexpr std::string_view Key = "StyleCustomPanel";
    using Ownership = std::map<std::string, bool, std::less<>>;

    /// The record of a new player.
    static StyleSaveData Initial(const CustomizeCafeConfig& config);

    void Describe(Fields& fields) { DESCRIBE(fields, KitchenTargetName, HallaTargetName, HallData, KitchenData); }

    std::string KitchenTargetName{CustomizeCafeConfig::DefaultStyle};
    std::string HallaTargetName{CustomizeCafeConfig::DefaultStyle};
    Ownership HallData;
    Ownership KitchenData;
};

} // namespace cafe
