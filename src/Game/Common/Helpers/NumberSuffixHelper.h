#pragma once

#include "Game/GeneralKit/Text/Culture.h"

#include <cstdint>

namespace cafe::NumberSuffixHelper
{

/// The powers of a thousand. Each is printed as its name, except the first.
enum class ENumberSuffixes
{
    p,
    K,
    M,
    B,
    T,
    Q
};

/// A short text with at most two decimals: 999, 1.23K, 2.5B. Negative numbers are written in full.
std::string ToStringWithSuffix(std::int64_t number, char decimalSeparator = Culture::DecimalSeparator());

} // namespace cafe::NumberSuffixHelper
