/*
 * Checks the general helpers one family at a time: observable values, random draws, lists, number
 * texts, plane geometry, mesh joining and layer masks. The expected values sit mostly on the
 * edges, such as ties, empty lists, parallel vectors, rounding and numbers past the last bit.
 * Tests that need assets or the engine's setup use the engine fixture, the purely arithmetical
 * ones do not.
 */
#include "Game/GeneralKit/Help/ListHelper.h"
#include "Game/GeneralKit/Help/MathHelp.h"
#include "Game/GeneralKit/Help/MeshHelper.h"
#include "Game/GeneralKit/LayerMask/LayerMasks.h"
#include "Game/GeneralKit/Observable/ObservableValue.h"
#include "Game/GeneralKit/Range/Ranges.h"
#include "Game/GeneralKit/Text/ValuesFormatter.h"
#include "Support/EngineTest.h"

#include <set>

namespace cafe
{

namespace
{

using namespace MathHelp;
using testing::ElementsAre;
using GeneralKitTest = EngineTest;

TEST_F(GeneralKitTest, AnObservableValueTellsOfEveryAssignment)
{
    ObservableValue value(5);
    std::vector<int> seen;
    value.OnChanged().Subscribe(*this, [&](int now) { seen.push_back(now); });
    value.SetValue(7);
    value.SetValue(7);
    value.ResetValue();
    value.Reset();
    value.SetValue(8);
    // Assigning 7 twice is told twice, and ResetValue tells of the return to 5. Reset drops the
    // subscribers, so 8 is stored but not heard.
    EXPECT_THAT(seen, ElementsAre(7, 7, 5));
    EXPECT_THAT([&] { value.BlockModifications().SetValue(9); },
                FailsWith("Value cannot be modified. Current: 8, new: 9"));
}

TEST_F(GeneralKitTest, RandomDrawsReachEveryChoiceAndNoOther)
{
    const std::vector<std::vector<int>> lists{{}, {1, 2}, {}, {3}};
    std::set<int> ranged;
    std::set<std::pair<int, const void*>> selected;
    std::set<std::vector<int>> orders;
    // With six equally likely results, the chance that 200 draws miss one is about 6 * (5/6)^200,
    // near 1e-15, so the sets can be compared exactly.
    for (int i = 0; i < 200; ++i)
    {
        ranged.insert(IntRange(2, 4).RandomizedRandomSign());
        const auto [element, list] = ListHelper::SelectRandomFromLists(lists);
        // Keeps the address too, which proves that the caller's own list is handed back and that
        // the empty ones are passed over.
        selected.emplace(element, &list);
        orders.insert(RandomHelp::Range(3));
    }
    EXPECT_THAT(ranged, ElementsAre(-4, -3, -2, 2, 3, 4));
    EXPECT_EQ(selected, (decltype(selected){{1, &lists[1]}, {2, &lists[1]}, {3, &lists[3]}}));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(FloatRange(1.5f, 1.5f).Randomized(), 1.5f);
}

TEST_F(GeneralKitTest, ListHelpersRefuseAnEmptyList)
{
    std::vector list{3, 7, 7, 1};
    // The pair is index and value, and of two equal maxima the first wins: index 1, not 2.
    EXPECT_EQ(ListHelper::GetMax(list), std::pair(1, 7));
    EXPECT_EQ(ListHelper::GetAndRemoveLast(list), 1);
    EXPECT_EQ(ListHelper::GetLast(list), 7);
    list.clear();
    EXPECT_THROW(ListHelper::GetAndRemoveLast(list), std::out_of_range);
    EXPECT_THROW(ListHelper::GetMax(list), std::out_of_range);
    EXPECT_THROW(ListHelper::SelectRandomFromLists<int>({list}), std::out_of_range);
}

TEST(GeneralKit, ValuesAreWrittenShort)
{
    // Digits are cut and not rounded, and K starts above 1000, not at it: 1000.5 / 1000 is 1.0005,
    // written 1.00K. No larger unit follows, so two million stays in K.
    for (const auto& [value, text] :
         {std::pair{999.9f, "999"}, {1000, "1000"}, {-5.5f, "-5"}, {1000.5f, "1.00K"}, {2e6f, "2000.00K"}})
        EXPECT_EQ(ValuesFormatter::AsMoneyText(value, '.'), text);
    EXPECT_EQ(ValuesFormatter::AsPercentText(0.129f), "12%");
    EXPECT_EQ(ValuesFormatter::AsPercentText(-0.255f), "-25%");
}

TEST(GeneralKit, AnglesAndDistances)
{
    EXPECT_FLOAT_EQ(RotationTo2D({0, -1}), 270);
    // The angle is a hair below zero. Adding 360 to it in float rounds to 360 itself, which must
    // not come out.
    EXPECT_LT(RotationTo2D({1, -1e-9f}), 360);
    EXPECT_LT(glm::distance(RotateClockWise({0, 1}, 90), Vec2(1, 0)), 1e-5f);
    EXPECT_EQ(GetBisector({3, 0}, {-1, 0}), Vec2(0));
    // For parallel vectors rounding can push the cosine just past 1 or -1, where acos gives NaN.
    // Many slopes are tried because few of them show it.
    for (int i = 1; i < 100; ++i)
    {
        const Vec2 vector(i, 7);
        EXPECT_NEAR(AngleBetween(vector, vector * 3.0f), 0, 1e-4f);
        EXPECT_NEAR(AngleBetween(vector, -vector), 180, 1e-4f);
    }
    EXPECT_TRUE(std::isnan(AngleBetween({0, 0}, {1, 0})));
    // The last argument is a direction, not a second point, and the foot may lie behind the
    // origin: x is -3 although the ray starts at 0.
    EXPECT_EQ(ProjectionOnRay({-3, 5}, {0, 1}, {2, 0}), Vec2(-3, 1));
    EXPECT_NEAR(DistanceToLine({2, 0}, {0, 0}, {2, 2}), 1.414f, 1e-3f);
    EXPECT_NEAR(DistanceToLine({1, 5}, {0, 0}, {2, 0}), 5.099f, 1e-3f);
    EXPECT_EQ(DistanceToLine({1, 1}, {1, 1}, {1, 1}), 0);
}

TEST(GeneralKit, SegmentsCrossWhicheverComesFirst)
{
    // The fifth point is the expected crossing, and zero stands for none, so no case may cross at
    // the origin. The last two pairs overlap on one line, which counts as no crossing.
    const std::tuple<Vec2, Vec2, Vec2, Vec2, Vec2> cases[] = {{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 1}},
                                                              {{1, 3}, {1, -1}, {0, 0}, {2, 4}, {1, 2}},
                                                              {{5, -1}, {5, 1}, {0, 0}, {2, 0}, {}},
                                                              {{1, 0}, {1, 2}, {1, 1}, {1, 3}, {}},
                                                              {{0, 0}, {2, 2}, {1, 1}, {3, 3}, {}}};
    for (const auto& [a, b, c, d, expected] : cases)
    {
        // Starts at 9 so that a miss is seen to overwrite the point with zero.
        Vec2 one(9), other(9);
        EXPECT_EQ(HasIntersection2D(a, b, c, d, one), expected != Vec2(0));
        EXPECT_EQ(HasIntersection2D(c, d, a, b, other), expected != Vec2(0));
        EXPECT_TRUE(one == expected && other == expected);
    }
}

TEST_F(GeneralKitTest, CombinedMeshesKeepTheirTriangles)
{
    Mesh triangle;
    triangle.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.Indices = {0, 1, 2};
    const auto combined = MeshHelper::CombineMeshes({triangle, triangle});
    // The second triangle's indices move up by the three vertices before it. The sources have no
    // normals, so all six are filled in as forward.
    EXPECT_THAT(combined->Indices, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(combined->Normals, std::vector(6, Axis::Forward));
    EXPECT_TRUE(MeshHelper::CombineMeshes({})->Positions.empty());
}

TEST_F(GeneralKitTest, LayerNumbersWrapAndUnknownNamesTakeTheLastBit)
{
    WriteAsset("config/layers.json", R"(["Default", "One", "Two"])");
    WriteAsset("mask.json", R"({"type": "ScriptableLayerMask", "_layerIds": [3, 33], "_layerNames": ["Two", "None"]})");
    // Id 3 sets bit 3, 33 wraps to bit 1, Two is bit 2 in the layer list, and the unknown None
    // takes bit 31: 0x80000000 + 8 + 4 + 2.
    EXPECT_EQ(static_cast<unsigned>(Assets::Get<ScriptableLayerMask>("mask").Mask()), 0x8000000eu);
}

} // namespace

} // namespace cafe
