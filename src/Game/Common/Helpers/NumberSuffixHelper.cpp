/*
 * Shortens a number by finding the largest power of a thousand that fits into it.
 */
#include "Game/Common/Helpers/NumberSuffixHelper.h"

#include "Engine/Storage/Fields.h"

#include <fmt/core.h>

#include <cmath>

namespace cafe::NumberSuffixHelper
{

std::string ToStringWithSuffix(std::int64_t number, char decimalSeparator)
{
    using enum ENumberSuffixes;
    const auto value = static_cast<double>(number);
    ENumberSuffixes suffix = p;
    double power = 1;
    for (const ENumberSuffixes larger : {K, M, B, T, Q})
    {
        // 999 stops here at once and stays plain, while 1000 goes on to K. A negative number also
        // stops at the first step.
        if (power * 1000 > value)
            break;
        power *= 1000;
        suffix = larger;
    }
    if (suffix == p)
        return std::to_string(number);
    // 1234 becomes 123.4, then 123, then 1.23; `{:g}` drops trailing zeros, so 2.50 prints as 2.5.
    const double rounded = std::nearbyint(value / power * 100) / 100;
    return Culture::WithSeparator(fmt::format("{:g}{}", rounded, EnumName(suffix)), decimalSeparator);
}

} // namespace cafe::NumberSuffixHelper
