#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Where analytics would be started. The game gathers none.
class AnalyticsSdkService
{
public:
    static void Initialize() {}
};

} // namespace cafe
