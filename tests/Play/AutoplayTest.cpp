/*
 * Lets the driver's autoplay command finish whole levels and checks where the player ends up,
 * whether a seed repeats a game, and whether the money adds up. For the last, Bookkeeper works out
 * the takings from guests and the trash can, while the test separately follows the purse. The two
 * sums are compared at the end, so neither may borrow from the other.
 */
#include "Support/LevelTest.h"

#include "Driver/SavedGames.h"
#include "Game/Core/ActorsController/Clients/CafeClientVIP.h"
#include "Game/Core/ActorsController/Clients/IClientController.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/ActorsController/Staff/StaffLevels.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Props/TrashCan.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;

class AutoplayTest : public LevelTest
{
protected:
    // The data folder is removed between two restarts, so the engine with the given seed starts
    // without anything saved by an earlier game.
    void StartAsANewPlayer(int seed)
    {
        Restart();
        std::filesystem::remove_all(Engine::Current().Settings().dataFolder);
        Restart(seed);
        StoredAge.reset();
        Start();
    }
};

/// Keeps the books of the loaded level from what the guests order and what the pig pays, without a look at the purse.
class Bookkeeper final : public Owner
{
public:
    Bookkeeper()
    {
        // Stops with the trash can, because Look reads objects that belong to the loaded level.
        EveryFrame().Subscribe(*this, [this] { Look(); }).Until(*_trashCan);
        NextLevelController::OnNextLevel.Subscribe(*this, [this] {
            // Guests are counted when they leave, even if their money still lies on the counter.
            // What is left there at the change of level never reaches the purse: with 100 counted
            // and 10 waiting, 90 remain.
            takings -= Running::Get<ICafeHall>().GetCashRegisterController().GetMoneyContainer().WaitingAmount();
        });
    }

    int takings = 0;

private:
    void Look()
    {
        // exchange returns the old value while storing the new one, so this is true in the one
        // frame in which the money disappears from the pig.
        if (std::exchange(_pigHasMoney, _trashCan->HaveMoney) && !_pigHasMoney)
            takings += TrashCan::Capacity;

        for (const Ref<ICafeClient>& guest : _guests.cafeClients())
        {
            const bool isLeaving = guest.As<CafeClient>()->IsInState<MoveFromCafeState>();
            // A guest keeps leaving for many frames, and _counted makes sure that it is booked
            // once. A guest without an order has nothing to pay.
            if (!isLeaving || !guest->CurrentOrder() || std::ranges::count(_counted, guest) > 0)
                continue;
            _counted.push_back(guest);
            const auto vip = guest.As<CafeClientVIP>();
            if (!vip)
                takings += guest->CurrentOrder()->PaymentAmount();
            else if (!guest->CurrentOrder()->IsCanceled())
                takings += vip->PaymentWithTip();
        }
    }

    // These members look up the running level as they are initialised, so a Bookkeeper can be made
    // only after the level has been entered.
    IClientController& _guests = Running::Get<IClientController>();
    Ref<TrashCanView> _trashCan = Scenes::Find<TrashCanView>();
    std::vector<Ref<ICafeClient>> _counted;
    bool _pigHasMoney = false;
};

TEST_F(AutoplayTest, ANewPlayerGetsIntoLevelTwoAndTheSameSeedGivesTheSameGame)
{
    // Returns the report and the final state as text, so that two games with seed 7 can be
    // compared in full.
    const auto play = [this] {
        StartAsANewPlayer(7);
        const Json report = Do("autoplay 1");
        EXPECT_EQ(State("level").AsInteger(), 2);
        EXPECT_EQ(State("screen").AsString(), "MainGameModeScreen");
        EXPECT_THAT(Lines(), testing::Not(testing::Contains(HasSubstr("Test ad enabled"))));
        return report.Dump() + Do("state").Dump();
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
}

TEST_F(AutoplayTest, EveryCoinOfALevelIsAccountedFor)
{
    EnterLevel(1, "");
    const auto books = Own<Bookkeeper>();
    const auto& prices = Assets::Get<UpgradePriceConfig>("config/prices#upgrades");
    const auto isLocked = [](const auto& unlockable) { return !unlockable->IsUnlocked(); };
    // Counted before play begins, as the objects will be unlocked by the end.
    const auto unlocks = std::ranges::count_if(Running::Get<IUnlockObjectHander>().Unblockables(), isLocked);

    int purse = 0;
    int received = 0;
    int spent = 0;
    // Sorts each change by its sign: from 0 to 50 adds 50 to received, and from 50 to 30 adds 20
    // to spent.
    Running::Get<IMoneyService>().CurrentMoney().Subscribe(*books, [&](int money) {
        (money > purse ? received : spent) += std::abs(money - purse);
        purse = money;
    });
    Do("autoplay 1");

    EXPECT_GT(books->takings, 0);
    EXPECT_EQ(received, prices.StartMoneyAt(1) + books->takings);
    // Holds only if everything locked was bought at the level's price and nothing was spent on
    // upgrades.
    EXPECT_EQ(spent, unlocks * prices.BuyPriceAt(1) + prices.NextLevelPriceAt(1));
    QuitAndStart();
    ASSERT_TRUE(WaitForScreen("HomeScreen"));
    // Read after a restart, so it checks the saved purse too.
    EXPECT_EQ(Money(), received - spent);
}

TEST_F(AutoplayTest, APlayerWithNoMoneyAndATrayFullOfJunkCanStillFinish)
{
    // Marks the starting money as already taken, so the player cannot fall back on it.
    Store("StartMoneyIsGetted1", R"({"IsGetted": true})");
    EnterLevel(1, "");
    TrayForProducts& tray = *Running::Get<IMainHero>().GetMainHeroView().TrayView->_tray;
    while (!tray.IsFull())
        tray.Add(Product::Make(Assets::Get<ProductConfig>("config/products#milk")));

    Do("autoplay 1");
    EXPECT_EQ(State("level").AsInteger(), 2);
}

TEST_F(AutoplayTest, ARichPlayerHiresAndUpgradesOnTheWayThroughALevelWithABlockedZone)
{
    SavedGame{.level = 3, .money = 10000}.Write();
    Start();
    Do("autoplay 3");

    auto& saves = Running::Get<ISaveService>();
    EXPECT_EQ(State("level").AsInteger(), 4);
    EXPECT_GT(Running::Get<IMainHero>().GetMainHeroView().TargetLevel, 0);
    // Read under the key of level 3, the one just finished, although the game has moved on to
    // level 4.
    EXPECT_GT(saves.Load<WaitersSaveData>(WaitersSaveData::Key(3)).CurrentLevel, 0);
}

TEST_F(AutoplayTest, GivingUpSaysWhatItWasWaitingFor)
{
    StoreTutorialsAsSeen();
    Start();
    EXPECT_THAT(ErrorOf("autoplay 1 60"), AllOf(HasSubstr("on level 1"), HasSubstr("waiting for")));
    // Giving up must not leave a finger on the screen.
    EXPECT_THAT(Input::Get().Touches(), testing::IsEmpty());
}

} // namespace
} // namespace cafe
