/*
 * Turns floats into short money and percentage texts.
 */
#include "Game/GeneralKit/Text/ValuesFormatter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cafe::ValuesFormatter
{
namespace
{

int Truncated(float value)
{
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range float to int is undefined, so it is clamped first, in double
    // because a float cannot hold the largest int exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

std::string AsMoneyText(float value, char decimalSeparator)
{
    if (value <= 1000)
        return std::to_string(Truncated(value));
    // Rounds to tens of units: 1234 becomes 123.4, then 123, then 1.23.
    const double thousands = std::round(value / 10.0) / 100;
    return Culture::WithSeparator(fmt::format("{:.2f}K", thousands), decimalSeparator);
}

std::string AsPercentText(float value)
{
    return fmt::format("{}%", Truncated(value * 100));
}

} // namespace cafe::ValuesFormatter
