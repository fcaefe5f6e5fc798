#pragma once

#include "Engine/Storage/Fields.h"

namespace cafe
{

/// The layer table, "config/layers.json": a list of up to 32 names, of which the first is every object's default.
namespace Layers
{

inline constexpr int Count = 32;

/// -1 for a name that has no layer.
int Find(std::string_view name);
/// Throws a `DataError` for a name that has no layer.
int Require(std::string_view name);

} // namespace Layers

/// A set of layers, one bit each. Files spell it as a list of names.
struct LayerMask
{
    static constexpr LayerMask All() { return {~0u}; }

    bool Contains(int layer) const { return (bits >> layer) & 1u; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

template <> struct Codec<LayerMask>
{
    static void Read(LayerMask& value, const Json& json, ReadContext& context);
};

} // namespace cafe
