/*
 * Sets up a crowded level of boxes, trigger zones and a navigation surface, and times two things
 * on it: baking the surface, and frames full of walkers. Each benchmark first makes its own engine
 * on a temporary folder, then has the level built, and measures last.
 */
#include "Bench/Bench.h"

#include "Engine/Engine.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"

namespace cafe
{
namespace
{

constexpr float LevelSide = 50;

Vec3 Anywhere()
{
    // Centred on the origin: x and z run from -25 to 25, and y stays on the ground.
    return {Random::Float(-LevelSide / 2, LevelSide / 2), 0, Random::Float(-LevelSide / 2, LevelSide / 2)};
}

BoxCollider& AddBox(Vec3 center, Vec3 size)
{
    auto& box = SceneObject::Create("Box").Add<BoxCollider>();
    box.Size = size;
    box.Object().SetPosition(center);
    return box;
}

/// A wide ground with 600 solids, in rows of five as walls and counters are, and 80 zones.
NavSurface& BuildLevel()
{
    // One unit thick with its middle at -0.5, so its top lies at height 0, where `Anywhere` puts
    // its points.
    AddBox({0, -0.5f, 0}, {500, 1, 500});
    for (int row = 0; row < 120; ++row)
    {
        const Vec3 start = Anywhere();
        // The step equals the width of a piece, so the five touch and make a wall 2.5 long. Odd
        // rows run to the right, even ones forward.
        const Vec3 along = (row % 2 ? Axis::Right : Axis::Forward) * 0.5f;
        for (int piece = 0; piece < 5; ++piece)
            AddBox(start + along * static_cast<float>(piece), {0.5f, 2, 0.5f});
    }
    for (int zone = 0; zone < 80; ++zone)
    {
        BoxCollider& box = AddBox(Anywhere(), Vec3(2));
        box.IsTrigger = true;
        box.OnTriggerStay.Subscribe(box, [] {});
    }
    auto& surface = SceneObject::Create("Navigation").Add<NavSurface>();
    surface.Size = Vec2(LevelSide);
    surface.Bake();
    return surface;
}

void NavigationBake(benchmark::State& state)
{
    const TempFolder folder;
    const Engine engine(BenchSettings(folder));
    NavSurface& surface = BuildLevel();
    // The bake inside `BuildLevel` comes before this loop and is not timed.
    for (auto _ : state)
        surface.Bake();
}
BENCHMARK(NavigationBake)->Unit(benchmark::kMillisecond);

/// A frame with a walking hero and 40 agents, none of which ever rests.
void BusyCrowd(benchmark::State& state)
{
    const TempFolder folder;
    const Engine engine(BenchSettings(folder));
    BuildLevel();
    for (int i = 0; i < 40; ++i)
    {
        auto& agent = SceneObject::Create("Walker").Add<NavAgent>();
        agent.Warp(Anywhere());
        auto& trigger = agent.Object().Add<CapsuleCollider>();
        trigger.IsTrigger = true;
        trigger.OnTriggerStay.Subscribe(agent, [] {});
        EveryFrame().Subscribe(agent, [&agent] {
            // An agent that has stopped gets its next random destination here.
            if (!agent.IsMoving())
                agent.SetDestination(Anywhere());
        });
    }
    auto& hero = SceneObject::Create("Hero").Add<CharacterController>();
    EveryFrame().Subscribe(hero, [&hero] {
        // A direction of length 1 that turns full circle in about 6.3 seconds. Gravity joins it as
        // a steady velocity, so the fall does not build up over the frames.
        const Vec3 round(std::sin(Time::Now()), 0, std::cos(Time::Now()));
        hero.Move((round * 5.0f + Physics::Gravity) * Time::Delta());
    });
    MeasureFrames(state);
}
BENCHMARK(BusyCrowd)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace cafe
