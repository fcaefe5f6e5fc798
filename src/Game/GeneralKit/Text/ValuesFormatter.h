#pragma once

#include "Game/GeneralKit/Text/Culture.h"

namespace cafe::ValuesFormatter
{

/// Whole units up to 1000, and thousands with two decimals above: 999, 1.50K, 2000.00K.
std::string AsMoneyText(float value, char decimalSeparator = Culture::DecimalSeparator());
/// A share as whole per cent, cut towards zero: 0.129 is 12%.
std::string AsPercentText(float value);

} // namespace cafe::ValuesFormatter
