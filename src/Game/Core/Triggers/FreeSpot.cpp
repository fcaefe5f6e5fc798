/*
 * Looks for open floor by random draws in a square around a centre, judging each point until one
 * is free.
 */
#include "Game/Core/Triggers/FreeSpot.h"

#include "Engine/Physics/Physics.h"

namespace cafe
{

SpotTry TrySpot(Vec3 centre, const FreeSpotSearch& search)
{
    Vec3 spot = centre;
    spot.x += Random::Float(-search.range, search.range);
    spot.z += Random::Float(-search.range, search.range);
    // With a range of 2, an offset of 1.5 and 2 lies 2.5 away, so a leastDistance of 3 refuses it.
    if (glm::distance(spot, centre) < search.leastDistance)
        return {spot, SpotVerdict::TooNear};
    if (Physics::IsTagNear("InteractObject", spot, search.clearance))
        return {spot, SpotVerdict::Cluttered};
    const bool isOnFloor = Physics::IsTagNear(search.floorTag, spot, search.floorRange);
    return {spot, isOnFloor ? SpotVerdict::Free : SpotVerdict::OffTheFloor};
}

std::optional<Vec3> FindFreeSpot(Vec3 centre, const FreeSpotSearch& search)
{
    for (int i = 0; i < FreeSpotSearch::Tries; ++i)
    {
        if (const SpotTry tried = TrySpot(centre, search); tried.verdict == SpotVerdict::Free)
            return tried.spot;
    }
    // Ten misses prove nothing about the area, so a caller may try again later.
    return std::nullopt;
}

} // namespace cafe
