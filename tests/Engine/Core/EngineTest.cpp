/*
 * Checks the engine's basic services: seeded random numbers, application signals, the log,
 * start-up failure and the conventions for rotations. The fixture gives the first tests a running
 * engine, while the start and maths tests do without one.
 */
#include "Support/EngineTest.h"
#include "Engine/Storage/Files.h"

#include <set>

namespace cafe
{
namespace
{

TEST_F(EngineTest, TheSameSeedDrawsTheSameNumbersWithinTheirRanges)
{
    const auto draw = [] {
        std::vector<int> numbers(200);
        std::generate(numbers.begin(), numbers.end(), [] { return Random::Int(-1, 3); });
        return numbers;
    };
    const std::vector<int> first = draw();
    Restart();
    EXPECT_EQ(draw(), first);
    // The upper bound is excluded, and 200 draws are enough to meet all four values.
    EXPECT_EQ(std::set(first.begin(), first.end()), std::set({-1, 0, 1, 2}));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Int(4, 4), 4);
}

TEST_F(EngineTest, ApplicationSignalsComeOncePerChange)
{
    std::string heard;
    Engine& engine = Engine::Current();
    engine.OnFocus.Subscribe(*this, [&](bool focused) { heard += focused ? "F" : "f"; });
    engine.OnPause.Subscribe(*this, [&](bool paused) { heard += paused ? "P" : "p"; });
    engine.OnQuit.Subscribe(*this, [&] { heard += "Q"; });
    // The engine begins focused, so the first call changes nothing, nor does the repeated false.
    // Losing focus also pauses, and gaining it resumes; the focus signal comes first each time.
    for (const bool focused : {true, false, false, true})
        engine.SetFocused(focused);
    engine.Quit();
    engine.Quit();
    EXPECT_EQ(heard, "fPFpQ");
}

TEST_F(EngineTest, ErrorLinesAreLoggedButAreNotFaults)
{
    Log::Error("Buy process {0}", 3);
    RunFrames(1);
    EXPECT_EQ(Files::Read(Files::DataFolder() / "game.log"), "[error] Buy process 3\n");
    EXPECT_EQ(Engine::Current().GetLog().FaultCount(), 0);
}

TEST(EngineStart, ADataFolderThatCannotBeMadeIsReported)
{
    // /dev/null is not a folder, so nothing can be made below it.
    EXPECT_THAT([] { Engine({.dataFolder = "/dev/null/cafe"}); }, FailsWith("data folder /dev/null/cafe"));
    // A constructor that throws must not leave a half-made engine registered as the current one.
    EXPECT_FALSE(Engine::Exists());
}

TEST(Math, EulerAnglesAndLookRotationsAreLeftHanded)
{
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right, 1e-5f));
    // A positive pitch looks down.
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up, 1e-5f));
    EXPECT_THAT(ToEuler(FromEuler({20, -130, 45})), IsNear(Vec3(20, -130, 45), 1e-3f));
    EXPECT_THAT(ToEuler(LookRotation({1, 0, 1})), IsNear(Vec3(0, 45, 0), 1e-3f));
    // Straight up is the awkward case: the direction is parallel to the up axis, and their cross
    // product vanishes.
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up, 1e-5f));
}

} // namespace
} // namespace cafe
