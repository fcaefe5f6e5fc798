#pragma once

#include <cstdlib>

namespace cafe
{

/// Some checks have a short form for the suite, and a long one for when the environment has CAFE_LONG_TESTS=1.
inline bool IsLongForm()
{
    return std::getenv("CAFE_LONG_TESTS") != nullptr;
}

} // namespace cafe
