/*
 * Keeps the record of owned and worn items, with one list and one worn name for each kind.
 * `SlotOf` turns a kind into pointers to the two members that belong to it, so that lookup,
 * filling and dressing need no code of their own for each kind.
 */
#include "Game/Core/Skins/HatsSave.h"

namespace cafe
{
namespace
{

/// The members of the record that belong to one kind of item.
struct Slot
{
    std::vector<CustomBaseSaveData> HatsSave::*records;
    std::string HatsSave::*worn;
};

Slot SlotOf(CustomizationType kind)
{
    if (kind == CustomizationType::Hat)
        return {&HatsSave::HatData, &HatsSave::Hat_TargetHash};
    if (kind == CustomizationType::Pet)
        return {&HatsSave::PetsData, &HatsSave::Pet_TargetHash};
    // Whatever is neither a hat nor a pet ends up here.
    return {&HatsSave::TransportData, &HatsSave::Transport_TargetHash};
}

} // namespace

void HatsSave::Describe(Fields& fields)
{
    DESCRIBE(fields, HatData, TransportData, PetsData, Hat_TargetHash, Transport_TargetHash, Pet_TargetHash);
}

CustomBaseSaveData* HatsSave::GetSaveData(CustomizationType kind, std::string_view name)
{
    auto& records = this->*SlotOf(kind).records;
    const auto record = std::ranges::find(records, name, &CustomBaseSaveData::Hash);
    // This points into the vector, so it must not be kept across `ConfigureData`, which may add
    // records and move them.
    return record == records.end() ? nullptr : &*record;
}

void HatsSave::ConfigureData(const CustomizationList& items)
{
    for (const auto& item : items)
    {
        // The lookup also sees records added earlier in this loop, so a name that occurs twice in
        // one kind gets a single record.
        if (!GetSaveData(item->CustomType, item->Name))
            (this->*SlotOf(item->CustomType).records).push_back({item->Name});
    }
}

void HatsSave::SetHash(CustomizationType kind, std::string name)
{
    this->*SlotOf(kind).worn = std::move(name);
}

CustomizationList HatsSave::Worn(const CustomizationList& catalogue) const
{
    CustomizationList worn;
    for (const std::string& name : {Hat_TargetHash, Transport_TargetHash, Pet_TargetHash})
    {
        const auto item = std::ranges::find_if(catalogue, [&name](const auto& one) { return one->Name == name; });
        // An empty name means that nothing is worn, and a name that the catalogue no longer has is
        // passed over.
        if (!name.empty() && item != catalogue.end())
            worn.push_back(*item);
    }
    return worn;
}

} // namespace cafe
