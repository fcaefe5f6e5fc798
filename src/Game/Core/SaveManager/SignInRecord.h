#pragma once

#include "Engine/Storage/Preferences.h"

namespace cafe
{

/// Whether this device has ever signed in. It is a plain preference: it must not travel with the saved records.
namespace SignInRecord
{

inline constexpr std::string_view Key = "Auth";
inline constexpr std::string_view Authenticated = "Authenticated";

inline bool IsSet()
{
    return Preferences::Get().GetString(Key) == Authenticated;
}

inline void Set()
{
    Preferences::Get().SetString(Key, std::string(Authenticated));
}

} // namespace SignInRecord

} // namespace cafe
