#pragma once

#include "Engine/Engine.h"

#include <optional>

namespace cafe
{

/// A search for a piece of open floor on which something can be offered.
struct FreeSpotSearch
{
    /// Half the width of the square that is searched.
    float range = 0;
    /// Nothing tagged "InteractObject" may be this near.
    float clearance = 0;
    /// Something tagged "Floor" must be this near.
    float floorRange = 0;
    /// How far from the centre the spot has to be.
    float leastDistance = 0;
};

/// Tries ten random points around `centre`, at its height.
std::optional<Vec3> FindFreeSpot(Vec3 centre, const FreeSpotSearch& search);

} // namespace cafe
