/*
 * Reads, writes and copies the described members of an object by walking its field list, and holds
 * the JSON conversions of the plain types. Each member goes through the function pointers of its
 * Operations to a codec, and a nested record comes back from there to Fields. Fields::Read adds
 * the field's name to a DataError on its way out, so nested records build up a path to the bad
 * value.
 */
#include "Engine/Storage/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace cafe
{
namespace
{

float ReadFloat(const Json& json)
{
    // Tested before the cast, because converting a double beyond the range of float is undefined.
    if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max())
        throw DataError("the number is too large");
    return static_cast<float>(json.AsNumber());
}

template <class Vector> Vector ReadVector(const Json& json)
{
    if (json.IsNumber())
        return Vector(ReadFloat(json));
    if (std::ssize(json.Items()) != Vector::length())
        throw DataError(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = ReadFloat(json.Items()[i]);
    return vector;
}

Color ReadColor(const Json& json)
{
    if (json.IsObject())
        return {ReadFloat(json.At("r")), ReadFloat(json.At("g")), ReadFloat(json.At("b")), ReadFloat(json.At("a"))};

    // Six digits get full opacity: "#ff8000" becomes "#ff8000ff", which gives 1, 128/255, 0 and 1.
    const std::string text = json.AsString() + (json.AsString().size() == 7 ? "ff" : "");
    std::uint32_t bits = 0;
    // The size is tested first so that the indices hold. Parsing stops at the first character that
    // is no hex digit, so only an end pointer behind the last digit proves all eight were read.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9])
        throw DataError(fmt::format("\"{}\" is not a colour", json.AsString()));
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Being noreturn lets the lookups below promise a result without returning one.
[[noreturn]] void RefuseReference()
{
    throw DataError("nothing can be referred to from here");
}

} // namespace

Owner& ReadContext::FindAsset(const Json&, WantedType)
{
    RefuseReference();
}

Owner& ReadContext::FindInScene(const Json&, WantedType)
{
    RefuseReference();
}

std::vector<Owner*> ReadContext::FindAllInScene(const std::string&, WantedType)
{
    RefuseReference();
}

std::string_view Fields::TakeName(std::string_view& names)
{
    // Skips the separator left by the previous call: "_a, _b" yields "_a" and leaves ", _b". At
    // least one name must remain, which AddAll ensures by calling once per value.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void Fields::Read(const Json& json, ReadContext& context) const
{
    // Walks the members of the JSON, not the fields, so a name given twice is read twice, in
    // order.
    for (const Json::Member& member : json.Members())
    {
        const auto field =
            std::find_if(_fields.begin(), _fields.end(), [&](const Field& one) { return one.name == member.name; });
        try
        {
            if (field == _fields.end() && context.refusesUnknownFields)
                throw DataError("there is no such field");
            // A dictionary that the context leaves out is a known field, so it is skipped without
            // an error even where unknown ones are refused.
            if (field != _fields.end() && (context.withDictionaries || !field->operations->isDictionary))
                field->operations->read(field->value, member.value, context);
        }
        catch (const DataError& error)
        {
            throw error.Within(fmt::format("field \"{}\"", member.name));
        }
    }
}

Json Fields::Write(const WriteContext& context) const
{
    Json::Object members;
    for (const Field& field : _fields)
    {
        if (context.withDictionaries || !field.operations->isDictionary)
            members.push_back({std::string(field.name), field.operations->write(field.value, context)});
    }
    return members;
}

void Fields::CopyFrom(const Fields& original, const CopyOf& copyOf) const
{
    // Pairs the fields by position, so both sides must describe the same type with the same
    // members in the same order.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i].operations->copy(_fields[i].value, original._fields[i].value, copyOf);
}

namespace detail
{

int ReadEnumerator(const Json& json, std::span<const std::string_view> names)
{
    for (int i = 0; i < std::ssize(names); ++i)
    {
        // The index is the enumerator's value: with the names "Open" and "Closed", both "Closed"
        // and 1 give 1. A value without a name can be chosen in neither way.
        if (!names[i].empty() && (json.IsString() ? json.AsString() == names[i] : json.AsInteger() == i))
            return i;
    }
    throw DataError(fmt::format("{} is not one of the choices", json.Dump()));
}

template <class T> void PlainCodec<T>::Read(T& value, const Json& json, ReadContext&)
{
    // Must come before the integral branch, since bool is integral too.
    if constexpr (std::same_as<T, bool>)
        value = json.AsBool();
    else if constexpr (std::integral<T>)
    {
        if (!std::in_range<T>(json.AsInteger()))
            throw DataError("the number is too large");
        value = static_cast<T>(json.AsInteger());
    }
    else if constexpr (std::same_as<T, float>)
        value = ReadFloat(json);
    else if constexpr (std::same_as<T, double>)
        value = json.AsNumber();
    else if constexpr (std::same_as<T, std::string>)
        value = json.IsNull() ? "" : json.AsString();
    else if constexpr (std::same_as<T, Quat>)
        value = FromEuler(ReadVector<Vec3>(json));
    else if constexpr (std::same_as<T, Color>)
        value = ReadColor(json);
    else if constexpr (std::same_as<T, Json>)
        value = json;
    else
        value = ReadVector<T>(json);
}

template <class T> Json PlainCodec<T>::Write(const T& value, const WriteContext& context)
{
    if constexpr (std::same_as<T, Quat>)
        return PlainCodec<Vec3>::Write(ToEuler(value), context);
    else if constexpr (std::same_as<T, Color>)
        return Json::Object{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
    else if constexpr (OneOf<T, Vec2, Vec3, Vec4>)
        return Json::Array(&value.x, &value.x + T::length());
    else
        return value;
}

// The bodies above are visible only here, so each type that Codec passes to PlainCodec needs its
// line in this list to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Json>;

} // namespace detail
} // namespace cafe
