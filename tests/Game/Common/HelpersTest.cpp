/*
 * Checks the small shared helpers, largely by tables of inputs and results: the cache of
 * subscriptions, number suffixes, level formulas and the limited integer.
 */
#include "Game/Common/DisposablesCache.h"
#include "Game/Common/Helpers/LevelMath.h"
#include "Game/Common/Helpers/NumberSuffixHelper.h"
#include "Game/Common/Integer/PositiveLimitedInteger.h"
#include "Support/EngineTest.h"

namespace cafe
{

namespace
{

using CommonHelpersTest = EngineTest;
constexpr int Largest = std::numeric_limits<int>::max();

TEST_F(CommonHelpersTest, OnlyDisposeAllEndsWhatACacheHolds)
{
    DisposablesCache cache;
    std::string ended;
    // Each subscription adds its letter to `ended` when it is disposed of, so the string gives the
    // order of endings.
    const auto add = [&](char name) { return OnEnd(*this, [&ended, name] { ended += name; }).AddTo(cache); };
    add('a');
    const Subscription removed = add('b');
    add('c');
    EXPECT_TRUE(cache.Remove(removed));
    cache.Dispose();
    EXPECT_EQ(ended, "");
    cache.DisposeAll();
    EXPECT_EQ(cache.Count(), 0);
    add('d');
    cache.DisposeAll();
    removed.Dispose();
    // DisposeAll() ended a and c, then d from the reused cache; b, removed before, ended only when
    // disposed of by hand.
    EXPECT_EQ(ended, "acdb");
}

TEST(CommonHelpers, NumbersGetTheLargestSuffixNotAboveThem)
{
    // The suffix is picked before rounding to two digits, so 999,999 becomes 999.999K and then
    // 1000K, not 1M; trailing zeros go, and a negative number gets no suffix.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"},          {-1500, "-1500"},        {999, "999"},           {1000, "1K"},
        {1005, "1K"},      {1125, "1.12K"},         {1234, "1.23K"},        {999'999, "1000K"},
        {1'000'000, "1M"}, {2'500'000'000, "2.5B"}, {INT64_MAX, "9223.37Q"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberSuffixHelper::ToStringWithSuffix(number, '.'), text);
    EXPECT_EQ(NumberSuffixHelper::ToStringWithSuffix(1500, ','), "1,5K");
}

TEST(CommonHelpers, LevelFormulasCopeWithAnyLevel)
{
    for (const auto& [level, seconds] : {std::pair{-1, 20}, {0, 20}, {1, 15}, {2, 12}, {3, 10}, {4, 20}})
        EXPECT_EQ(LevelMath::CalculateTruckCoolDownFromLevel(level), seconds);
    // The expected -2 is 2147483647 doubled and wrapped to 32 bits.
    EXPECT_EQ(LevelMath::PriceFromLevel(1, Largest), -2);
}

TEST(CommonHelpers, ALimitedIntegerStaysWithinItsLimits)
{
    using Count = PositiveLimitedInteger;
    // The steps share one counter, so each starts from the result before it: SetMax(4) cuts 7 to
    // 4, and Set(9) is accepted but held at 4. A refused step leaves the value as it was.
    const std::tuple<bool (Count::*)(int), int, bool, int> steps[] = {
        {&Count::Increase, 5, true, 10}, {&Count::Increase, 1, false, 10},    {&Count::Decrease, 11, false, 10},
        {&Count::Decrease, 3, true, 7},  {&Count::SetMax, 4, true, 4},        {&Count::Set, 9, true, 4},
        {&Count::Set, -1, false, 4},     {&Count::Increase, Largest, true, 0}};
    Count count(5, 10);
    for (const auto& [operation, value, accepted, current] : steps)
    {
        EXPECT_EQ((count.*operation)(value), accepted) << value;
        EXPECT_EQ(count.Current().Value(), current) << value;
    }
    EXPECT_THAT([&] { count.Decrease(-1); }, FailsWith("Value < 0"));
}

} // namespace

} // namespace cafe
