/*
 * Turns layer names into their places in the configured table, and lists of names into bit masks.
 */
#include "Engine/Scene/Layers.h"

#include "Engine/Assets/Asset.h"

namespace cafe
{

int Layers::Find(std::string_view name)
{
    const Json::Array& names = Assets::Document("config/layers").Items();
    for (int layer = 0; layer < Count && layer < std::ssize(names); ++layer)
    {
        if (names[layer].AsString() == name)
            return layer;
    }
    return -1;
}

int Layers::Require(std::string_view name)
{
    const int layer = Find(name);
    if (layer < 0)
        throw DataError(fmt::format("there is no layer \"{}\"", name));
    return layer;
}

void Codec<LayerMask>::Read(LayerMask& value, const Json& json, ReadContext&)
{
    value = {};
    // Names at places 0 and 3 give 1 | 8 = 9; a repeated name changes nothing, and an unknown one
    // throws.
    for (const Json& name : json.Items())
        value.bits |= 1u << Layers::Require(name.AsString());
}

} // namespace cafe
