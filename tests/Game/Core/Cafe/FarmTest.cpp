/*
 * Runs whole levels to check the farm's plots and pens: how products grow, which spots they take,
 * how feed turns into products, and how saved upgrade levels are applied. Most of the tests enter
 * the level, unlock a maker and let time run until its products are due. Waiting counts the
 * finished products, and ExpectOneOnEachSpot compares their positions with the maker's spots.
 */
#include "Engine/Storage/Preferences.h"
#include "Game/Core/Updates/UpgradeControllerView.h"
#include "Support/MakersTest.h"

namespace cafe
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct FarmTest : MakersTest
{
    static int Waiting(int index) { return static_cast<int>(FarmMaker(index).MakedProducts().size()); }
    static SceneObject& Piece(int index, int number)
    {
        return *FarmView(index).Object().FindBelow(fmt::format("Piece{}", number));
    }

    /// Every spot in use holds exactly one product.
    static void ExpectOneOnEachSpot(int index)
    {
        for (const auto& spot : FarmView(index).productStartPoints)
        {
            const auto isOnIt = [&](const ProductPtr& product) {
                return glm::distance(product->ViewTransform().Position(), spot->Position()) < 0.01f;
            };
            EXPECT_EQ(std::ranges::count_if(FarmMaker(index).MakedProducts(), isOnIt), 1) << spot->Name;
        }
    }
};

TEST_F(FarmTest, APlotGrowsOneAtATimeOnceUnlockedUntilItIsFull)
{
    EnterLevel();
    RunFor(5);
    EXPECT_FALSE(FarmMaker(GiantWheatPlot).TryTake());
    EXPECT_EQ(Running::Get<IFarm>().ProductsData().size(), 4) << "locked makers are listed too";

    UnlockFarm(GiantWheatPlot);
    const float duration = FarmView(GiantWheatPlot).MakeDuration;
    RunFor(duration - 0.1f);
    // The first look comes 0.1 before a product is due; the margin then drifts from before the due
    // time to after it. The fourth look finds the plot full at 3, and the fifth, a whole duration
    // later, finds no more.
    for (const int expected : {0, 1, 2, 3, 3})
    {
        EXPECT_EQ(Waiting(GiantWheatPlot), expected);
        RunFor(duration + 0.05f * static_cast<float>(expected));
    }

    FarmMaker(GiantWheatPlot).TryTake()->Dispose();
    RunFor(duration + 0.1f);
    // The product on Spot1 was taken first; the next one fills that free spot but joins the end of
    // the list.
    EXPECT_THAT(Points(FarmMaker(GiantWheatPlot).MakedProducts()), ElementsAre("Spot2", "Spot3", "Spot1"));
}

TEST_F(FarmTest, APenGivesOneProductForEveryTwoOfFeed)
{
    EnterLevel();
    UnlockFarm(CowPen);
    auto& pen = dynamic_cast<AnimalsProductMaker&>(FarmView(CowPen));
    EXPECT_FALSE(pen.CanAccept("milk"));
    EXPECT_FALSE(pen.CanAccept("orange juice"));

    // One piece of feed waits for a second, which may be of another kind: the six given in this
    // test make three portions of milk.
    Give(pen, {"wheat"});
    RunFor(6);
    EXPECT_EQ(Waiting(CowPen), 0);

    std::size_t announced = 0;
    // Overwritten at each change, so it ends as the count after the last piece of feed was used
    // up.
    pen.OnAccepterChangeValue().Subscribe(*this, [&] { announced = pen.AcceptedProducts().size(); });
    Give(pen, {"carrot", "orange", "orange"});
    RunFor(1);
    Give(pen, {"corn", "corn"});
    RunFor(1);
    EXPECT_FALSE(pen.CanAccept("carrot")) << "the trough is full";

    RunFor(3 * pen.MakeDuration);
    EXPECT_THAT(Names(FarmMaker(CowPen).MakedProducts()), ElementsAre("milk", "milk", "milk"));
    EXPECT_EQ(announced, 0) << "the count at the trough goes down as well as up";
    EXPECT_EQ(pen.QueqeProductsToMakeCount, 0);
    ExpectOneOnEachSpot(CowPen);
}

TEST_F(FarmTest, AnUpgradeInTheMiddleOfGrowingAndPickingFillsEverySpotOnce)
{
    EnterLevel();
    UnlockFarm(GiantWheatPlot);
    ABaseProductMakerView& plot = FarmView(GiantWheatPlot);
    for (const int level : {2, 3, 4})
    {
        SCOPED_TRACE(level);
        // The plot is full before each upgrade, at 3, 6 and then 9 products. The upgrade and the
        // picking then come in the same moment, and the waiting products must fit in with the new
        // spots, up to 6, 9 and 12.
        ASSERT_TRUE(RunUntil([&] { return Waiting(GiantWheatPlot) == plot.Capacity(); }));
        plot._upgradeController->UpgradeLevelState(level);
        FarmMaker(GiantWheatPlot).TryTake()->Dispose();
        ASSERT_TRUE(RunUntil([&] { return Waiting(GiantWheatPlot) == 3 * level; }));
        ExpectOneOnEachSpot(GiantWheatPlot);
        EXPECT_EQ(Piece(GiantWheatPlot, 3).IsActive(), level == 3);
    }
    EXPECT_EQ(plot.productStartPoints.front()->Name, "BigSpot1");
    EXPECT_FALSE(Piece(GiantWheatPlot, 1).IsActive());
    EXPECT_EQ(Piece(GiantWheatPlot, 4).LocalScale(), Vec3(2));
    EXPECT_EQ(Preferences::Get().GetString("Level_1_FarmProductMaker_1"), R"({"TargetLevel":4})");
}

TEST_F(FarmTest, PropsComeUpAtTheirSavedLevelOrTheNearestThatExists)
{
    // Stored before the level is entered, so that the makers come up with these levels. 99 ends as
    // 4 and -5 as 1, while a text that cannot be read counts as level 1.
    Store("Level_1_FarmProductMaker_0", R"({"TargetLevel": 3})");
    Store("Level_1_FarmProductMaker_1", R"({"TargetLevel": 99})");
    Store("Level_1_FarmProductMaker_2", R"({"TargetLevel": -5})");
    Store("Level_1_FarmProductMaker_3", "torn");
    Store("Level_1_CookMachine_1", R"({"TargetLevel": 2})");
    Store("Level_1_DeliveryController_0", R"({"TargetLevel": 4})");
    EnterLevel();

    std::vector<std::pair<PropsType, int>> cards;
    for (const UpdateViewData& card : UpgradeControllerView::OnGetUpgradeControlers())
        cards.emplace_back(card.Type, card.upgradeController->Upgradable().TargetUpgadeLevel());
    using enum PropsType;
    const decltype(cards) expected{{Dron, 4},    {Plants, 3},  {Plants, 4},  {Animals, 1},
                                   {Animals, 1}, {Machine, 1}, {Machine, 2}, {Machine, 1}};
    EXPECT_EQ(cards, expected);
    EXPECT_EQ(FarmView(OrangePlot).Capacity(), 9);
    EXPECT_THAT(Lines(), testing::Contains("Data is updated, level - 3"));

    // Once the level is left, none of its props may stay listed.
    LeaveForMenu();
    EXPECT_THAT(UpgradeControllerView::OnGetUpgradeControlers(), IsEmpty());
}

} // namespace
} // namespace cafe
