#pragma once

#include <string_view>

namespace cafe
{
namespace detail
{

/// Cuts the unqualified template argument out of a signature such as "f() [T = cafe::Thing]".
constexpr std::string_view ArgumentName(std::string_view signature)
{
    signature.remove_prefix(signature.find("= ") + 2);
    signature.remove_suffix(1);
    const auto scope = signature.substr(0, signature.find('<')).rfind("::");
    return scope == std::string_view::npos ? signature : signature.substr(scope + 2);
}

} // namespace detail

/// The name of a class without its namespace, as scene files and messages spell it.
template <class T> constexpr std::string_view TypeName()
{
    return detail::ArgumentName(__PRETTY_FUNCTION__);
}

} // namespace cafe
