/*
 * Loads, changes and saves the cafe's name and colour, and passes them to the signs through a
 * static event. `Load` also repairs: if it finds nothing usable, it saves the default and returns
 * that.
 */
#include "Game/Core/Style/CafeNameRecord.h"

#include "Engine/Localisation/LetterCase.h"
#include "Game/Core/Props/TextGenerator3D.h"
#include "Game/Core/SaveManager/ISaveService.h"

namespace cafe
{
namespace
{

constexpr std::string_view DefaultName = "Tamko Cafe";
/// In bytes, and far more than can be typed. Every letter becomes an object on the signs.
constexpr std::size_t LongestName = 256;

void PutOnSigns(const NameData& data)
{
    // The signs get capitals even if the record has none: the default is saved as "Tamko Cafe" and
    // shown as "TAMKO CAFE".
    TextGenerator3D::OnCafeNameChanget.Raise(UpperCased(data.name), data.color);
}

} // namespace

CafeNameRecord::CafeNameRecord(ISaveService& saveService, Color defaultColor)
    : _saveService(saveService), _defaultColor(defaultColor)
{
    PutOnSigns(Load());
}

NameData CafeNameRecord::Load() const
{
    NameData data;
    // A name of 256 bytes is kept; one of 257 counts as missing, and its colour is replaced along
    // with it.
    if (!_saveService.TryLoad(NameData::Key, data) || data.name.size() > LongestName)
    {
        data = {std::string(DefaultName), _defaultColor};
        _saveService.Save(data, NameData::Key);
    }
    return data;
}

void CafeNameRecord::Change(const std::optional<std::string>& name, std::optional<Color> color) const
{
    NameData data = Load();
    if (name)
        data.name = UpperCased(*name);
    data.color = color.value_or(data.color);
    PutOnSigns(data);
    _saveService.Save(data, NameData::Key);
}

} // namespace cafe
