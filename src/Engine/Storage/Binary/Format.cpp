/*
 * Tells how a field's type is spelled in a binary stream and how to reach its members.
 * `Mapping::Of` asks the type's own description first, and turns to a table of built-in types only
 * for what is neither a list nor named. The colour and vector entries carry functions that present
 * channels or axes as fields of the live object.
 */
#include "Engine/Storage/Binary/Format.h"

#include "Engine/Storage/BinaryRecords.h"

#include <fmt/core.h>

namespace cafe::nrbf
{
namespace
{

Fields ChannelsOf(void* value)
{
    // These names are bound by reference, so the fields describe the colour itself and not a copy.
    auto& [r, g, b, a] = *static_cast<Color*>(value);
    Fields fields;
    DESCRIBE(fields, r, g, b, a);
    return fields;
}

template <class Vector> Fields AxesOf(void* value)
{
    constexpr std::string_view Names = "xyzw";
    Fields fields;
    // A `Vec2` yields "x" and "y". The names are slices of a literal, so they stay valid after the
    // return.
    for (int i = 0; i < Vector::length(); ++i)
        fields.Add(Names.substr(i, 1), (*static_cast<Vector*>(value))[i]);
    return fields;
}

/// "Outer<int>::Inner" and "Inner<int>" are both "Inner".
std::string_view PlainName(std::string_view name)
{
    // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return name.ends_with('>') ? name.substr(0, name.find('<')) : name.substr(name.rfind(':') + 1);
}

} // namespace

std::size_t SizeOf(Primitive primitive)
{
    using enum Primitive;
    switch (primitive)
    {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: return 8;
    // `Char` and `Decimal` end up here too: their length depends on the data.
    default: throw DataError(fmt::format("{} is not a primitive type", static_cast<int>(primitive)));
    }
}

Mapping Mapping::Of(const Fields::Operations& operations)
{
    static const std::pair<const std::type_info&, Mapping> builtIn[] = {
        {typeid(bool), {Kind::Primitive, "System.Boolean", Primitive::Boolean}},
        {typeid(int), {Kind::Primitive, "System.Int32", Primitive::Int32}},
        {typeid(std::int64_t), {Kind::Primitive, "System.Int64", Primitive::Int64}},
        {typeid(float), {Kind::Primitive, "System.Single", Primitive::Single}},
        {typeid(double), {Kind::Primitive, "System.Double", Primitive::Double}},
        {typeid(std::string), {Kind::String, "System.String"}},
        {typeid(ByteArray), {Kind::Bytes, "System.Byte[]"}},
        {typeid(Color), {.kind = Kind::Record, .name = "Color", .members = ChannelsOf}},
        {typeid(Vec2), {.kind = Kind::Record, .name = "Vector2", .members = AxesOf<Vec2>}},
        {typeid(Vec3), {.kind = Kind::Record, .name = "Vector3", .members = AxesOf<Vec3>}},
        {typeid(Vec4), {.kind = Kind::Record, .name = "Vector4", .members = AxesOf<Vec4>}}};

    const Fields::Shape shape = operations.shape();
    if (shape.item)
        return {Kind::List, ListClass};
    // Having members is what tells a named record from a named enumeration.
    if (!shape.name.empty())
        return {shape.members ? Kind::Record : Kind::Enum, PlainName(shape.name), Primitive::None, shape.members};
    for (const auto& [type, mapping] : builtIn)
    {
        if (type == *shape.type)
            return mapping;
    }
    throw std::logic_error("A field of this type cannot be kept in a binary file");
}

} // namespace cafe::nrbf
