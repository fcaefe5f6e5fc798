#pragma once

#include "Engine/Core/Random.h"

#include <span>
#include <string>

namespace cafe::StringExtensions
{

/// The element stays in the list, which must not be empty.
inline std::string GetRandomElement(std::span<const std::string> list)
{
    return Random::Pick(list);
}

} // namespace cafe::StringExtensions
