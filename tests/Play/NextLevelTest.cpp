/*
 * Walks the hero through the end of a level: buying the last table, paying at the gate, and
 * accepting or refusing the offer of the next level. Prices and money are set before the level is
 * entered, so each test can work out its sums to the coin. The gate stays inactive until the last
 * unlock is bought, and the offer comes up once the gate is paid, so the helpers have to be called
 * in that order. Results are read from the running level as well as from the saved records,
 * because some must last beyond a restart.
 */
#include "Engine/Cameras/VirtualCamera.h"
#include "Game/Core/ActorsController/Clients/ClientController.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/LevelController/MainGameMode.h"
#include "Game/Core/LevelSettings/ToNextLevelMoneyConfig.h"
#include "Game/Core/LevelsLoader/LevelLoader.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/UI/ProgressView.h"
#include "Support/LevelTest.h"

namespace cafe
{
namespace
{

using testing::Contains;

class NextLevelTest : public LevelTest
{
protected:
    // Small, different prices let a sum show which of the two was paid.
    static constexpr int TablePrice = 20;
    static constexpr int GatePrice = 40;

    NextLevelTest()
    {
        // Counts real departures, so a test can tell a refused offer from an accepted one.
        NextLevelController::OnNextLevel.Subscribe(*this, [this] { ++_departures; });
    }

    /// The first level is a small cafe in which only one table is left to buy.
    void Open(int money)
    {
        SetPrices();
        StoreMoney(money);
        EnterLevel(1, "templates/small_cafe");
    }

    static void SetPrices()
    {
        // The tables start at index 0, which belongs to level 1.
        Prices().BuyFarmOrMachinePrice.at(0) = TablePrice;
        Prices().NextLevelPrice.at(0) = GatePrice;
    }

    // Needs at least the table's price in the purse, or the gate never appears. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void BuyLastTable()
    {
        Do("walk Table3/Unlock");
        ASSERT_TRUE(RunUntil([] { return Gate().Object().IsActive(); }, 10));
    }

    void WalkIntoOffer()
    {
        Do("walk Gate");
        ASSERT_TRUE(WaitForScreen("NextLevelScreen"));
    }

    static UpgradePriceConfig& Prices() { return Assets::Get<UpgradePriceConfig>("config/prices#upgrades"); }
    // Must find the gate while it is inactive too, because tests ask whether it is active.
    static NextLevelTrigger& Gate()
    {
        return *Running::Get<MainGameMode>().Object().FindInChildren<NextLevelTrigger>();
    }
    static bool IsRevealing() { return Gate().Object().FindInChildren<VirtualCamera>()->Priority > 0; }

    static LevelSaveData Record(int level)
    {
        return Running::Get<ISaveService>().Load<LevelSaveData>(LevelSaveData::KeyFor(level));
    }

    static float Progress()
    {
        // Stays at -1 if nobody answers the call, a value that no real progress can have.
        float progress = -1;
        ProgressView::OnCallToGetProgress.Raise([&](float answer) { progress = answer; });
        return progress;
    }

    int _departures = 0;
};

TEST_F(NextLevelTest, TheLastUnlockRevealsTheGateOnceAndItRemembersWhatWasPaid)
{
    Open(TablePrice + 15);
    const float goal = static_cast<float>(Assets::Get<ToNextLevelMoneyConfig>("config/prices#goals").GoalAt(1));
    EXPECT_FALSE(Gate().Object().IsActive());
    // Progress is the mean of two shares: unlocks bought, here 4 of 5, and money held against the
    // goal, here 35 coins.
    EXPECT_NEAR(Progress(), (4.0f / 5 + (TablePrice + 15) / goal) / 2, 1e-4);

    BuyLastTable();
    // The table took 20 of the 35 coins, so 15 remain and the share of unlocks is now whole.
    EXPECT_NEAR(Progress(), (1 + 15 / goal) / 2, 1e-4);
    EXPECT_TRUE(IsRevealing());
    // Long enough for the camera to finish showing the gate and hand back the view.
    RunFor(4.2f);
    EXPECT_FALSE(IsRevealing());

    Do("walk Gate");
    RunFor(4);
    EXPECT_EQ(Money(), 0);
    // The last 15 coins went towards a price of 40, which leaves 25 to pay.
    EXPECT_THAT(Texts(), Contains("25"));
    // The level counts as completed once everything is unlocked, but the next one opens only when
    // the gate is fully paid.
    EXPECT_TRUE(Record(1).IsCompleted);
    EXPECT_FALSE(Record(2).IsOpen);

    QuitAndStart();
    EnterLevelFromHome();
    EXPECT_TRUE(Gate().Object().IsActive());
    // The reveal belongs to the moment of the last unlock and must not play again on a later
    // visit.
    EXPECT_FALSE(IsRevealing());
    EXPECT_EQ(Gate().CurrentCost(), 25);
}

TEST_F(NextLevelTest, SteppingOutStopsThePayingAndAnOfferMayBeTurnedDown)
{
    Open(TablePrice + GatePrice + 7);
    BuyLastTable();
    Do("walk Gate");
    // Waits for the first payment, so that the hero leaves with the gate partly paid.
    ASSERT_TRUE(RunUntil([] { return Gate().CurrentCost() < GatePrice; }));
    Do("walk HeroPoint");
    const int left = Gate().CurrentCost();
    RunFor(1);
    ASSERT_GT(left, 0);
    // After the table 47 coins remain. If 10 of them are paid, 30 are still due and 37 are held,
    // so the purse is 7 above the debt however far the paying got.
    EXPECT_EQ(Money(), left + 7);

    for (const char* answer : {"DenyButton", "ReturnButton"})
    {
        WalkIntoOffer();
        // The first visit pays the rest, and the second must charge nothing more.
        EXPECT_EQ(Money(), 7);
        EXPECT_TRUE(Record(2).IsOpen);
        EXPECT_FALSE(State("joystickActive").AsBool());
        RunFor(0.5f);
        TapWhenReady(answer);
        ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
        RunFor(2);
        // The hero has not moved since the refusal, and the offer must not come back while he
        // stands there.
        EXPECT_TRUE(WaitForScreen("MainGameModeScreen", 0.1f));
        // Leaves the gate, so that the next walk enters it afresh.
        Do("walk HeroPoint");
    }
    EXPECT_EQ(_departures, 0);
    EXPECT_EQ(State("level").AsInteger(), 1);
}

TEST_F(NextLevelTest, EveryCoinOfARunIsAccountedForAndTheNextLevelPlays)
{
    // Five coins short of the table and the gate together, so the player has to sell something
    // before he can leave.
    const int startMoney = Prices().StartMoney.at(0) = TablePrice + GatePrice - 5;
    Assets::Get<ClientControllerSettings>("config/clients#settings").MaxTimeout = 5;
    Open(0);
    Do("walk StartMoney");
    // Follows one orange from the plot through the juicer to the table. The pauses give each
    // transfer time to finish before the hero walks on.
    Do("walk OrangePlot/Collect");
    RunFor(3);
    Do("walk Juicer/Accept");
    RunFor(6);
    Do("walk Juicer/Collect");
    RunFor(1);
    Do("walk Table1/WaiterPose");
    RunFor(1);
    Do("walk Register/Cashier");
    const int juice = Running::Get<ICafe>().Menu().GetProductPrice("orange juice");
    // Asks for the exact sum, so a lost or doubled coin fails here.
    ASSERT_TRUE(RunUntil([&] { return Money() == startMoney + juice; }, 20));

    BuyLastTable();
    WalkIntoOffer();
    RunFor(0.5f);
    TapWhenReady("AllowButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    // Starting with 55 and paying 60 leaves the price of the juice less 5.
    EXPECT_EQ(Money(), startMoney + juice - TablePrice - GatePrice);
    EXPECT_EQ(State("level").AsInteger(), 2);
    EXPECT_TRUE(Record(1).IsCompleted);
    EXPECT_TRUE(Record(2).IsOpen);
    EXPECT_FALSE(Gate().Object().IsActive());
    // A walk in the new level shows that the hero can be steered there.
    Do("walk Register/Cashier");
    EXPECT_EQ(_departures, 1);
}

TEST_F(NextLevelTest, TheLastLevelsGateLeadsBackToTheMenu)
{
    // Level 1 is opened only to ask the running game for the number of levels.
    Open(0);
    const int last = Running::Get<ILevelLoader>().LevelsCount("Normal");
    Restart();
    StoreMoney(5000);
    // With nothing left to pay, the gate makes its offer whatever the last level's own price is.
    Store(MoneyCostToLevel::KeyFor(last), R"({"Cost": 0})");
    EnterLevel(last, "templates/small_cafe");
    BuyLastTable();
    WalkIntoOffer();
    RunFor(0.5f);
    TapWhenReady("AllowButton");
    EXPECT_TRUE(WaitForScreen("HomeScreen"));
    EXPECT_TRUE(Record(last).IsCompleted);
}

} // namespace
} // namespace cafe
