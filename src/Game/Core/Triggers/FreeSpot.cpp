#include "Game/Core/Triggers/FreeSpot.h"

#include "Engine/Physics/Physics.h"

namespace cafe
{

std::optional<Vec3> FindFreeSpot(Vec3 centre, const FreeSpotSearch& search)
{
    constexpr int Tries = 10;
    for (int i = 0; i < Tries; ++i)
    {
        Vec3 spot = centre;
        spot.x += Random::Float(-search.range, search.range);
        spot.z += Random::Float(-search.range, search.range);
        if (glm::distance(spot, centre) >= search.leastDistance &&
            !Physics::IsTagNear("InteractObject", spot, search.clearance) &&
            Physics::IsTagNear("Floor", spot, search.floorRange))
            return spot;
    }
    return std::nullopt;
}

} // namespace cafe
