/*
 * Picks the point that a hater flees to. The point straight away from the hero is taken if a
 * collider with the floor tag is near it; otherwise Correct searches for a free spot around it,
 * and if that fails too the result depends on whether anything at all was found there.
 */
#include "Game/Core/ActorsController/Staff/Hater/FlightTarget.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/Triggers/FreeSpot.h"

namespace cafe
{
namespace
{

/// It runs so many times as far as it stands from the hero.
constexpr float FlightReach = 2;
constexpr float FloorProbeRadius = 1;
constexpr FreeSpotSearch Correction{
    .range = 5, .clearance = 1, .floorRange = 0.5f, .leastDistance = 0.5f, .floorTag = "Floor_hall"};

// Makes up to FreeSpotSearch::Tries attempts and takes the first spot judged free; with none it
// returns nothing, and the caller falls back.
std::optional<Vec3> Correct(Vec3 target)
{
    for (int i = 0; i < FreeSpotSearch::Tries; ++i)
    {
        Log::Error("Correct iteration {}", i);
        const SpotTry tried = TrySpot(target, Correction);
        if (tried.verdict == SpotVerdict::Cluttered)
            Log::Error("Miss corrected positions");
        if (tried.verdict == SpotVerdict::Free)
        {
            Log::Error("Find corrected positions");
            return tried.spot;
        }
    }
    return std::nullopt;
}

} // namespace

Vec3 FindFlightTarget(Vec3 hater, Vec3 hero)
{
    // A hater at x = 3 bumped by a hero at x = 2 gets a flight of 2 and a target at 5.
    const Vec3 flight = FlightReach * (hater - hero);
    const Vec3 target = hater + flight;

    Log::Error("Start Correct position");
    bool isOverSomething = false;
    for (const Collider* collider : Physics::OverlapSphere(target, FloorProbeRadius))
    {
        if (collider->HasTag(Correction.floorTag))
        {
            Log::Error("Need't to correct");
            return target;
        }
        Log::Error("Need to correct");
        isOverSomething = true;
    }
    // The last resort over something other than floor is the opposite way: 3 - 2 = 1 in that
    // example, beyond the hero at 2. Over nothing at all the first target stands.
    return Correct(target).value_or(isOverSomething ? hater - flight : target);
}

} // namespace cafe
