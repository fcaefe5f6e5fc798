/*
 * Buys upgrades at the two desks and checks money, levels, staff, farm and machines, both at once
 * and after coming back later. A test stores its money, enters the level, sets the caps with `Cap`
 * and opens a desk, in that order. Purchases go through the buttons of the screen, and the sums
 * are worked out from the same price config that the game reads. Hero levels start at 0, while an
 * owned prop starts at 1.
 */
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/Core/Updates/UpgradeControllerView.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/Core/Updates/UpgradeTrigger.h"
#include "Support/ShoppingTest.h"

namespace cafe
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Upgrades : public ShoppingTest
{
protected:
    // Replaces the whole table with one row, so no other level has caps afterwards. The row starts
    // with the level, although that is the last parameter here.
    static void Cap(int hero, int waiter, int helper, int level = 1)
    {
        Assets::Get<LevelsUpgradeConfig>("config/hero#caps").LevelMaxUpgradeData = {{level, hero, waiter, helper}};
    }
    // Steps count from 1: `Price(1)` is the hero's first level, the hiring of a waiter or helper,
    // or a prop's move from level 1 to 2.
    static int Price(int step, int level = 1)
    {
        return Assets::Get<UpgradePriceConfig>("config/prices#upgrades").UpgradePriceAt(level, step);
    }
    static IStaffAIController& Staff() { return Running::Get<IStaffAIController>(); }

    void VisitHeroDesk() { Visit("HeroDesk", "UpgradePlayerScreen"); }
    void VisitPropsDesk() { Visit("PropsDesk", "UpgradePropsScreen"); }

    static void ExpectHeroAt(int level)
    {
        // Speed and capacity are compared with the config row, so the test proves that the level
        // took effect and not just that the number rose.
        const PlayerLevel& row = Hero().PlayerLevelsConfig->Row(level);
        EXPECT_EQ(Hero().TargetLevel, level);
        EXPECT_EQ(Hero().MovementSpeed, row.Speed);
        EXPECT_EQ(HeroTray().MaxCount(), row.Capacity);
    }
};

TEST_F(Upgrades, ADeskOpensOnceInAStayAndNotForAPasserBy)
{
    EnterLevel();
    // The hero crosses this pad without staying, so it is the second desk's screen that must come
    // up.
    Do("walk HeroDesk/Pad");
    Do("walk PropsDesk/Pad");
    ASSERT_TRUE(WaitForScreen("UpgradePropsScreen"));
    EXPECT_FALSE(State("joystickActive").AsBool());

    RunFor(1);
    Do("touch down 200 900");
    Do("touch up 200 900");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    // He is still standing on the pad after closing the screen, and it must stay closed for three
    // seconds. Only after he walks off does a new visit open it.
    EXPECT_FALSE(WaitForScreen("UpgradePropsScreen", 3));
    EXPECT_TRUE(State("joystickActive").AsBool());

    Do("walk HeroPoint");
    VisitPropsDesk();
}

TEST_F(Upgrades, HeroLevelsAreChargedAtTheLevelsPricesAndKept)
{
    StoreMoney(Fortune);
    EnterLevel(3);
    // Caps of 0 for waiters and helpers take their buttons off the screen.
    Cap(2, 0, 0, 3);
    VisitHeroDesk();
    EXPECT_THAT(Controls(), Not(Contains(testing::AnyOf("BuyWaiter", "BuyHelper"))));
    const int money = Money();

    Tap({"BuyHero"});
    ExpectHeroAt(1);
    Tap({"BuyHero"});
    // A third press meets the cap of 2, so neither the level nor the money may change; the sum
    // below holds just two prices.
    Do("tap BuyHero");
    ExpectHeroAt(2);
    EXPECT_EQ(Money(), money - Price(1, 3) - Price(2, 3));
    EXPECT_THAT(Texts(), Contains("SOON"));

    ComeBackLater(3);
    ExpectHeroAt(2);
}

TEST_F(Upgrades, StaffAreHiredThenTrainedAndComeBack)
{
    StoreMoney(Fortune);
    EnterLevel();
    Cap(0, 3, 2);
    std::vector<int> waiterLevels;
    std::vector<int> helperLevels;
    // Subscribed before the first purchase, to show that hiring raises no upgrade: three waiter
    // purchases are a hire and levels 2 and 3, two helper purchases a hire and level 2.
    StaffAIControllerView::OnUpgradeWaiter.Subscribe(*this,
                                                     [&](const auto& row) { waiterLevels.push_back(row.Level); });
    StaffAIControllerView::OnUpgradeHelper.Subscribe(*this,
                                                     [&](const auto& row) { helperLevels.push_back(row.Level); });
    VisitHeroDesk();

    Tap({"BuyWaiter", "BuyWaiter", "BuyWaiter", "BuyHelper", "BuyHelper"});
    EXPECT_THAT(waiterLevels, ElementsAre(2, 3));
    EXPECT_THAT(helperLevels, ElementsAre(2));
    // Two hires at `Price(1)`, both trained to level 2 at `Price(2)`, and the waiter alone to
    // level 3 at `Price(3)`.
    EXPECT_EQ(Money(), Fortune - 2 * Price(1) - 2 * Price(2) - Price(3));
    EXPECT_THAT(Texts(), Contains("MAX").Times(2));
    EXPECT_EQ(Staff().UnitCount(), 2);

    ComeBackLater();
    // The staff may take some frames to appear after the return, so their number is waited for.
    ASSERT_TRUE(RunUntil([] { return Staff().UnitCount() == 2; }));
    EXPECT_EQ(Staff().SlowWaiterStaffs().size(), 1u);
    EXPECT_EQ(Staff().HelperStaffs().size(), 1u);
    EXPECT_EQ(Saved("SlowWaiter1"), R"({"CurrentLevel":3})");
    EXPECT_EQ(Saved("Helper1"), R"({"CurrentLevel":2})");
}

TEST_F(Upgrades, TooLittleMoneyChangesNothing)
{
    // One coin short of the cheapest step, with caps that would allow each purchase, so money
    // alone is what refuses.
    StoreMoney(Price(1) - 1);
    EnterLevel();
    Cap(3, 3, 3);
    VisitHeroDesk();
    Tap({"BuyHero", "BuyWaiter", "BuyHelper"});
    CloseScreen();
    VisitPropsDesk();
    Tap({"PlantsTab", "BuyOrangePlot"});

    EXPECT_EQ(Money(), Price(1) - 1);
    ExpectHeroAt(0);
    EXPECT_EQ(Staff().UnitCount(), 0);
    EXPECT_EQ(FarmView(OrangePlot).TargetUpgadeLevel(), 1);
}

TEST_F(Upgrades, OnlyAnAdvertWatchedToTheEndGrantsAStep)
{
    // No money is stored, so a level gained here can only come from the advert.
    EnterLevel();
    Cap(3, 0, 0);
    VisitHeroDesk();

    Tap({"WatchHero", "SkipRewardButton"});
    ExpectHeroAt(0);
    Tap({"WatchHero", "GetRewardButton"});
    ExpectHeroAt(1);
    EXPECT_EQ(Money(), 0);
}

// The advert starts at level 0 with a cap of 1, and the purchase made under it already reaches
// that cap. The reward arrives afterwards and has to check the cap again, or the hero would end at
// level 2. The button is clicked directly because a touch would land on the advert.
TEST_F(Upgrades, AnAdvertThatEndsAtTheCapGrantsNothing)
{
    StoreMoney(Fortune);
    EnterLevel();
    Cap(1, 0, 0);
    VisitHeroDesk();
    Tap({"WatchHero"});
    // The advert covers the card, so this is a press that was on its way as the advert came up.
    dynamic_cast<const Component&>(*Running::Get<IUiScreenService>().CurrentScreen())
        .Object()
        .FindBelow("BuyHero")
        ->Get<Button>()
        .Click();
    ExpectHeroAt(1);

    Tap({"GetRewardButton"});
    ExpectHeroAt(1);
}

TEST_F(Upgrades, SavedLevelsBeyondTheCapOrTheTableShowFullCards)
{
    StoreMoney(Fortune);
    // Each saved level lies above its cap: 99 over 1, 3 over 1 and 7 over 3. No press, whether to
    // buy or to watch, may charge money or start an advert.
    Store("MainHero", R"({"PlayerLevel": 99})");
    Store("SlowWaiter1", R"({"CurrentLevel": 3})");
    Store("Helper1", R"({"CurrentLevel": 7})");
    EnterLevel();
    Cap(1, 1, 3);
    VisitHeroDesk();

    for (const auto* button : {"BuyHero", "BuyWaiter", "BuyHelper", "WatchHero"})
        Do(fmt::format("tap {}", button));
    EXPECT_THAT(Texts(), testing::AllOf(Contains("SOON"), Contains("MAX").Times(2)));
    EXPECT_THAT(Controls(), Not(Contains("GetRewardButton")));
    EXPECT_EQ(Money(), Fortune);
}

TEST_F(Upgrades, OwnedPropsGrowStepByStepAndStayGrown)
{
    StoreMoney(Fortune);
    EnterLevel();
    VisitPropsDesk();
    EXPECT_THAT(Controls(), Not(Contains("BuyJuicer")));
    CloseScreen();

    // Unlocked directly, so that the money spent below is for upgrades alone.
    Running::Get<IKitchen>().Unblockables()[Juicer]->Unlock();
    UnlockFarm(GiantWheatPlot);
    UnlockFarm(CowPen);
    const float makingTime = Machine(Juicer).View().MakeDuration;
    const int spots = FarmView(OrangePlot).Capacity();
    // Leaving the pad is what lets the desk open again on the next visit.
    Do("walk HeroPoint");
    const int money = Money();
    VisitPropsDesk();
    // The oven is not owned; the orange plot is, but its button belongs to the plants tab, which
    // is not open yet.
    EXPECT_THAT(Controls(), Not(Contains(testing::AnyOf("BuyOven", "BuyOrangePlot"))));
    Tap({"BuyJuicer", "AnimalsTab", "BuyCowPen", "DeliveryTab", "BuyDelivery", "PlantsTab", "BuyOrangePlot"});
    Tap({"BuyWheatPlot", "BuyWheatPlot", "BuyWheatPlot"});
    Do("tap BuyWheatPlot");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"MAX", "Wheat field"}));
    // Juicer, cow pen, delivery, orange plot and the first wheat step cost `Price(1)` each; wheat
    // goes on with steps 2 and 3, and the fourth press costs nothing.
    EXPECT_EQ(Money(), money - 5 * Price(1) - Price(2) - Price(3));

    // Run before and after the return. It looks the machine and farms up anew each time and
    // compares them with plain numbers taken earlier, so nothing from the old run is touched.
    const auto expectGrown = [&] {
        RunFor(2);
        EXPECT_LT(Machine(Juicer).View().MakeDuration, makingTime);
        EXPECT_GT(FarmView(OrangePlot).Capacity(), spots);
        EXPECT_EQ(FarmView(CowPen).TargetUpgadeLevel(), 2);
        EXPECT_TRUE(FarmView(GiantWheatPlot).GetUpgradeTrigger()->IsGiantNow());
        EXPECT_EQ(UpgradeControllerView::OnGetUpgradeControlers().front().upgradeController->TargetLevel(), 2);
    };
    expectGrown();
    ComeBackLater();
    expectGrown();
}

} // namespace
} // namespace cafe
