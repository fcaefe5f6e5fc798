#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cafe
{

/// Data from a file is not what it should be. The message says where.
class DataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    /// The same error, with one more step of the way to it in front.
    DataError Within(std::string_view place) const { return DataError(std::string(place) + ": " + what()); }
};

/// A JSON value whose objects keep their members in order. Asking for the wrong kind throws a `DataError`.
class Json
{
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    template <std::integral T> Json(T value) : Json()
    {
        if constexpr (std::same_as<T, bool>)
            SetBool(value);
        else
            SetInteger(static_cast<std::int64_t>(value));
    }
    Json(double value);
    /// Written with no more digits than a float has.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(Array value);
    Json(Object value);

    // Out of line, because `Member` is not complete yet.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    /// On one line, without spaces.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// These two turn a null into an empty array or object.
    Array& Items();
    Object& Members();

    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    const Json& At(std::string_view name) const;
    /// Adds the member when it is missing.
    Json& operator[](std::string_view name);
    void Erase(std::string_view name);

    bool operator==(const Json& other) const;

private:
    void SetBool(bool value);
    void SetInteger(std::int64_t value);
    template <class T> const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

struct Json::Member
{
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace cafe
