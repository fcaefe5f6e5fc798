#pragma once

#include <string>

namespace cafe
{

/// UTF-8 in any alphabet. Bytes that are no character are left out.
std::string UpperCased(std::string_view text);

} // namespace cafe
