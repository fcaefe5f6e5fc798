#pragma once

#include "Engine/Engine.h"

#include <optional>

namespace cafe
{

/// A search for a piece of open floor, on which something can be offered or to which somebody can walk.
struct FreeSpotSearch
{
    static constexpr int Tries = 10;

    /// Half the width of the square that is searched.
    float range = 0;
    /// Nothing tagged "InteractObject" may be this near.
    float clearance = 0;
    /// Something with the floor's tag must be this near.
    float floorRange = 0;
    /// How far from the centre the spot has to be.
    float leastDistance = 0;
    std::string_view floorTag = "Floor";
};

enum class SpotVerdict
{
    TooNear,
    Cluttered,
    OffTheFloor,
    Free
};

struct SpotTry
{
    Vec3 spot;
    SpotVerdict verdict;
};

/// Draws one random point around `centre`, at its height.
SpotTry TrySpot(Vec3 centre, const FreeSpotSearch& search);
/// The first free one of `Tries` such points.
std::optional<Vec3> FindFreeSpot(Vec3 centre, const FreeSpotSearch& search);

} // namespace cafe
