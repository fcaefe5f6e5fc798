#pragma once

#include "Game/Core/Skins/CustomizationData.h"

namespace cafe
{

struct CustomBaseSaveData
{
    void Describe(Fields& fields) { DESCRIBE(fields, Hash, IsBuyed); }

    /// The item's name.
    std::string Hash;
    bool IsBuyed = false;
};

using HatSaveData = CustomBaseSaveData;
using TransportSaveData = CustomBaseSaveData;
using PetsSaveData = CustomBaseSaveData;

/// What the player owns and what the hero wears. It holds on every level.
struct HatsSave
{
    static constexpr std::string_view Key = "SetHatController";

    void Describe(Fields& fields);

    /// Null when there is no such record.
    CustomBaseSaveData* GetSaveData(CustomizationType kind, std::string_view name);
    /// Adds a record, not owned, for each item that has none. Records of items that are gone stay.
    void ConfigureData(const CustomizationList& items);

    void SetHash(CustomizationType kind, std::string name);
    void UnsetHash(CustomizationType kind) { SetHash(kind, ""); }
    /// The hat, the transport and the pet that are worn, of those in the catalogue.
    CustomizationList Worn(const CustomizationList& catalogue) const;

    std::vector<HatSaveData> HatData;
    std::vector<TransportSaveData> TransportData;
    std::vector<PetsSaveData> PetsData;
    /// The names of the worn items; empty for none.
    std::string Hat_TargetHash;
    std::string Transport_TargetHash;
    std::string Pet_TargetHash;
};

} // namespace cafe
