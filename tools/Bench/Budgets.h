#pragma once

#include "Engine/Storage/Json.h"

namespace cafe
{

/// Measures the real game: the busy cafe's frames with and without a picture, loading times and memory, and how the
/// frame grows with the number of walking actors. Run it on a quiet machine.
Json MeasureBudgets();

/// Each figure beside its budget.
void PrintBudgets(const Json& figures);

} // namespace cafe
