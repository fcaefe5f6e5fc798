/*
 * Finds the decimal separator of the device's locale and puts it into numbers written with a
 * point.
 */
#include "Game/GeneralKit/Text/Culture.h"

#include <algorithm>
#include <locale>

namespace cafe::Culture
{

char DecimalSeparator()
{
    // Read once, on the first call; a later change of locale goes unnoticed.
    static const char separator = [] {
        try
        {
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        }
        catch (const std::runtime_error&)
        {
            // The device names a locale that is not installed.
            return '.';
        }
    }();
    return separator;
}

std::string WithSeparator(std::string number, char separator)
{
    std::replace(number.begin(), number.end(), '.', separator);
    return number;
}

} // namespace cafe::Culture
