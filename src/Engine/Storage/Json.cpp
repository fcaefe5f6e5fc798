/*
 * Holds a JSON value and turns text into it and back. Parse feeds the events of the nlohmann
 * parser to a Builder, which keeps the open containers on a stack and hands each finished one to
 * its parent. Dump walks the value recursively and leaves strings and fractional numbers to the
 * library. The accessors check the type held and throw a DataError that quotes the value when it
 * is another.
 */
#include "Engine/Storage/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace cafe
{
namespace
{

/// Builds a `Json` from the parser's events. The depth is bounded because destroying a value recurses.
class Builder final : public nlohmann::json::json_sax_t
{
public:
    Builder() { _open.reserve(UsualSize); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        // Above INT64_MAX a number is kept as a double, so it may lose digits and AsInteger
        // refuses it.
        return value <= INT64_MAX ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override
    {
        // The null is a placeholder that the next finished value replaces in Add.
        _open.back().Members().push_back({std::move(name), Json()});
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view message = error.what();
        // Drops the library's bracketed prefix up to "] ". Throwing here also means that Parse
        // cannot return a half-built value.
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

    Json result;

private:
    static constexpr std::size_t DeepestNesting = 100;
    static constexpr std::size_t UsualSize = 4;

    bool Add(Json value)
    {
        // With nothing open the value is the whole document. Otherwise it joins the innermost
        // container, as a new item or as the value of the latest key.
        if (_open.empty())
            result = std::move(value);
        else if (_open.back().IsArray())
            _open.back().Items().push_back(std::move(value));
        else
            _open.back().Members().back().value = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // Tested before the push, so 100 containers may be open and the next one throws.
        if (_open.size() == DeepestNesting)
            throw DataError("nested too deeply");
        if (container.IsObject())
            container.Members().reserve(UsualSize);
        else
            container.Items().reserve(UsualSize);
        _open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // Taken off the stack before Add, which must find the parent on top and not the container
        // itself.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> _open;
};

template <class T> void WriteScalar(const T& value, std::string& text)
{
    // Invalid UTF-8 becomes the replacement character; the library's default would throw.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(const Json& json, std::string& text)
{
    if (json.IsArray())
    {
        text += '[';
        for (const Json& item : json.Items())
        {
            // The first item is known by its address, and each later one gets a comma before it.
            text += &item == json.Items().data() ? "" : ",";
            Write(item, text);
        }
        text += ']';
    }
    else if (json.IsObject())
    {
        text += '{';
        for (const Json::Member& member : json.Members())
        {
            text += &member == json.Members().data() ? "" : ",";
            WriteScalar(member.name, text);
            text += ':';
            Write(member.value, text);
        }
        text += '}';
    }
    else if (json.IsString())
        WriteScalar(json.AsString(), text);
    else if (json.IsInteger())
        text += std::to_string(json.AsInteger());
    else if (json.IsNumber())
        WriteScalar(json.AsNumber(), text);
    else if (json.IsBool())
        text += json.AsBool() ? "true" : "false";
    else
        text += "null";
}

} // namespace

// Goes through the shortest decimal text, so 0.1f is stored as 0.1 and not as 0.10000000149011612.
// JSON has no infinity or NaN, and both become 0.
Json::Json(float value)
    : _value(std::isfinite(value) ? nlohmann::json::parse(fmt::format("{}", value)).get<double>() : 0.0)
{
}

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(double value) : _value(value)
{
}

Json::Json(std::string value) : _value(std::move(value))
{
}

void Json::SetBool(bool value)
{
    _value = value;
}

void Json::SetInteger(std::int64_t value)
{
    _value = value;
}

Json::Json(Array value) : _value(std::move(value))
{
}

Json::Json(Object value) : _value(std::move(value))
{
}

Json Json::Parse(std::string_view text)
{
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::Dump() const
{
    std::string text;
    Write(*this, text);
    return text;
}

template <class T> const T& Json::As(std::string_view expected) const
{
    constexpr std::size_t LongestQuote = 40;
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    // Quotes at most 40 bytes, so a large value does not flood the message.
    throw DataError(fmt::format("expected {}, found {}", expected, Dump().substr(0, LongestQuote)));
}

bool Json::AsBool() const
{
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const
{
    return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const
{
    // Whole numbers pass as numbers, but not the other way round: 1.0 is held as a double and
    // AsInteger throws on it.
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const
{
    return As<std::string>("a text");
}

const Json::Array& Json::Items() const
{
    return As<Array>("a list");
}

const Json::Object& Json::Members() const
{
    return As<Object>("an object");
}

Json::Array& Json::Items()
{
    // Lets a fresh value be filled without choosing its type first. Any other type still throws
    // below.
    if (IsNull())
        _value = Array();
    return const_cast<Array&>(std::as_const(*this).Items());
}

Json::Object& Json::Members()
{
    if (IsNull())
        _value = Object();
    // The cast only takes back the const added here, so both overloads share one check.
    return const_cast<Object&>(std::as_const(*this).Members());
}

const Json* Json::Find(std::string_view name) const
{
    const Object& members = Members();
    // A linear search that returns the first of several equal names. The pointer leads into the
    // member list, so adding or erasing members can invalidate it.
    const auto found = std::find_if(members.begin(), members.end(), [&](auto& member) { return member.name == name; });
    return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view name)
{
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::At(std::string_view name) const
{
    if (const Json* value = Find(name))
        return *value;
    throw DataError(fmt::format("\"{}\" is missing", name));
}

Json& Json::operator[](std::string_view name)
{
    // Comes before Find because it turns a null into an empty object, on which Find would throw.
    // The reference returned may dangle once another member is added.
    Object& members = Members();
    if (Json* value = Find(name))
        return *value;
    members.push_back({std::string(name), Json()});
    return members.back().value;
}

void Json::Erase(std::string_view name)
{
    // Removes every member of that name; a missing one is no error, and a null becomes an empty
    // object.
    std::erase_if(Members(), [&](const Member& member) { return member.name == name; });
}

bool Json::operator==(const Json& other) const
{
    // Compares type and order as well: 1 differs from 1.0, and objects with the same members in
    // another order are unequal.
    return _value == other._value;
}

} // namespace cafe
