#pragma once

#include <string>

/// How the player's device writes numbers.
namespace cafe::Culture
{

char DecimalSeparator();

/// A number written with a decimal point, with `separator` in its place.
std::string WithSeparator(std::string number, char separator);

} // namespace cafe::Culture
