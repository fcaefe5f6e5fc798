/*
 * Maps class names and C++ types to functions that make new objects, so a file can name its class
 * and an object can yield a fresh one of its own kind.
 */
#include "Engine/Assets/Types.h"

#include "Engine/Storage/Json.h"

#include <fmt/core.h>

#include <typeindex>
#include <unordered_map>

namespace cafe::Types
{
namespace
{

struct Table
{
    // The map does not copy the names, so they must outlive the table.
    std::unordered_map<std::string_view, Maker> byName;
    std::unordered_map<std::type_index, Maker> byType;
};

// Built on the first call, so static initialisers in other .cpp files can register in whatever
// order they run.
Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

bool Register(std::string_view name, const std::type_info& type, Maker maker)
{
    if (!TheTable().byName.emplace(name, maker).second)
        throw std::logic_error(fmt::format("Two classes are registered as {}", name));
    return TheTable().byType.emplace(type, maker).second;
}

std::unique_ptr<Owner> Make(std::string_view name)
{
    const auto found = TheTable().byName.find(name);
    if (found == TheTable().byName.end())
        throw DataError(fmt::format("there is no type \"{}\"", name));
    return std::unique_ptr<Owner>(found->second());
}

std::unique_ptr<Owner> MakeLike(const Owner& original)
{
    // `typeid` of the reference gives the object's derived class, not `Owner`.
    const auto found = TheTable().byType.find(typeid(original));
    if (found == TheTable().byType.end())
        throw DataError(fmt::format("{} is not registered", original.ClassName()));
    return std::unique_ptr<Owner>(found->second());
}

} // namespace cafe::Types
