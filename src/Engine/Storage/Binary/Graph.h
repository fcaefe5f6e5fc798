#pragma once

#include "Engine/Storage/Binary/Format.h"

namespace cafe::nrbf
{

/// What a member or an array item holds.
struct Value
{
    bool IsNull() const { return primitive == Primitive::None && !object; }

    Primitive primitive = Primitive::None;
    std::string_view bytes; ///< Of a primitive.
    std::optional<int> object;
};

struct ClassInfo
{
    struct Member
    {
        std::string_view name;
        Primitive primitive; ///< `None` for a member that is a record of its own.
    };

    /// Without namespace, outer classes or type arguments.
    std::string_view shortName;
    bool isList = false;
    std::vector<Member> members;
};

struct Object
{
    enum class Kind
    {
        Class,
        String,
        Bytes,
        Array
    };

    Kind kind;
    const ClassInfo* info = nullptr;
    std::string_view bytes;    ///< Of a string or a byte array.
    std::vector<Value> values; ///< A class's members or an array's items.
};

/// The objects of a stream as plain data, which points into the stream and is never larger than a multiple of it.
struct Graph
{
    /// Both throw a `DataError`.
    static Graph Parse(std::string_view stream);
    const Object& At(int id) const;

    int root = 0;
    std::map<int, Object> objects;
    std::map<int, ClassInfo> classes;
};

/// How deep objects may lie inside one another.
inline constexpr int DeepestNesting = 64;

} // namespace cafe::nrbf
