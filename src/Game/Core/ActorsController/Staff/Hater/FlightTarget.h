#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Where a troublemaker runs to when the hero bumps into it: straight away from him if that is on the hall's floor,
/// else to a free spot of the hall near there, else past the hero.
Vec3 FindFlightTarget(Vec3 hater, Vec3 hero);

} // namespace cafe
