// Plays the whole game, from a first start to the last gate, and holds the shipped tables to the pace that it is meant
// to have. Two hours of play are too long for the sanitizers: ./check runs one seed in the release build. For all five,
// with each one's table:
//
//     CAFE_LONG_TESTS=1 ctest --test-dir build/release -j5 -R PaceTest -V

#include "Support/PlayTest.h"

namespace cafe
{
namespace
{

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int Levels = 10;
constexpr int Minute = 60;
/// The tables aim at 90 s. Big orders are paid in a lump, so one of a game's many waits runs over now and then.
constexpr int UsualLongestWait = 90;
constexpr int LongestWait = 135;
constexpr int LongestWaitForTheGate = 4 * Minute;

class PaceTest : public PlayTest, public testing::WithParamInterface<int>
{
};

TEST_P(PaceTest, ANewPlayerFinishesEveryLevelInGoodTime)
{
    if (!std::getenv("CAFE_LONG_TESTS"))
        GTEST_SKIP() << "Runs when CAFE_LONG_TESTS is set";
    Restart(GetParam());
    StoredAge.reset();
    Start();

    const Json report = Do(fmt::format("autoplay {}", Levels));
    std::vector<int> times;
    int sumOfLongestWaits = 0;
    for (const Json& level : report.At("levels").Items())
    {
        fmt::print("{}\n", level.Dump());
        SCOPED_TRACE(level.Dump());
        const int seconds = times.emplace_back(level.At("seconds").AsInteger());
        sumOfLongestWaits += level.At("longestWait").AsInteger();
        EXPECT_LE(level.At("longestWait").AsInteger(), LongestWait);
        EXPECT_LE(level.At("gateWait").AsInteger(), LongestWaitForTheGate);
        EXPECT_LE(level.At("idle").AsInteger(), seconds / 3);
    }

    ASSERT_EQ(std::ssize(times), Levels);
    EXPECT_THAT(times.front(), AllOf(Ge(4 * Minute), Le(7 * Minute)));
    EXPECT_THAT(times.back(), AllOf(Ge(15 * Minute), Le(25 * Minute)));
    EXPECT_LE(sumOfLongestWaits / Levels, UsualLongestWait);
    // Luck can make a level shorter than its neighbour, but not than one well before it.
    for (int later = 3; later < Levels; ++later)
        EXPECT_GT(times[later], times[later - 3]) << "level " << later + 1;
}

INSTANTIATE_TEST_SUITE_P(Seeds, PaceTest, testing::Range(1, 6), testing::PrintToStringParamName());

} // namespace
} // namespace cafe
