/*
 * Runs the cafe's staff and troublemakers in the real game, hiring them through request events and
 * watching their states, positions and trays. StaffTest supplies the hiring helpers and Reaches,
 * which runs the game until a unit is in a given state; many tests warp a unit or force a state to
 * get to a rare case. StaffShift adds a hero who works alongside a waiter and a helper, and judges
 * the cafe by the time between incomes. LongStaffShift repeats that for half an hour on request.
 * The last test checks FindFlightTarget alone against plain colliders.
 */
#include "Support/LevelTest.h"
#include "Support/LongForm.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Files.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/ActorsController/Staff/Hater/FlightTarget.h"
#include "Game/Core/ActorsController/Staff/Hater/HaterStates.h"
#include "Game/Core/ActorsController/Staff/Helper/HelperStates.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/ActorsController/Staff/Sequrity/SequrityStates.h"
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStates.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/Cafe/Farm/Farm.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/RewardSystem/RewardController.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using Requests = StaffAIControllerView;

/// A cafe with four tables, three farm-fed machines, three plots and a cow, all unlocked.
class StaffTest : public LevelTest
{
protected:
    void Open(int level = 1) { EnterLevel(level, "templates/staff_level"); }

    static IStaffAIController& Crew() { return Running::Get<IStaffAIController>(); }
    static MainHeroView& Hero() { return Running::Get<IMainHero>().GetMainHeroView(); }

    template <class Unit, class Kind> static Unit& Newest(const std::vector<Owned<Kind>>& units)
    {
        // The newest unit is the last one. On an empty list, 0 - 1 wraps round to the largest
        // index and at throws; a unit of another type makes the cast throw std::bad_cast.
        return dynamic_cast<Unit&>(*units.at(units.size() - 1));
    }
    // Works only if the request adds its unit before Raise returns, because the last unit of the
    // list is then taken as the one hired. The list comes by reference, so it is read in its state
    // after the event.
    template <class Unit, class Kind> static Unit& Hire(Event<>& request, const std::vector<Owned<Kind>>& units)
    {
        request.Raise();
        return Newest<Unit>(units);
    }
    static WaiterStaff& HireWaiter() { return Hire<WaiterStaff>(Requests::OnWaiterHaired, Crew().waiterStaffs()); }
    static WaiterStaff& HireSlowWaiter()
    {
        return Hire<WaiterStaff>(Requests::OnBuySlowWaiter, Crew().SlowWaiterStaffs());
    }
    static Helper& HireHelper() { return Hire<Helper>(Requests::OnHelperHaired, Crew().HelperStaffs()); }
    static Sequrity& HireGuard() { return Hire<Sequrity>(Requests::OnSecurityHaired, Crew().securityStaffs()); }
    static Hater& LetInHater() { return Hire<Hater>(Requests::OnHaterHaired, Crew().HaterStaffs()); }

    // Asks for 15 units, three of each of the five kinds.
    static void HireACrowd()
    {
        for (int i = 0; i < 3; ++i)
        {
            HireWaiter();
            HireSlowWaiter();
            HireHelper();
            LetInHater();
            HireGuard();
        }
    }

    /// `except` is a scene object's name.
    static void UnlockEverything(std::string_view except = {})
    {
        for (const auto& area : Running::Get<ICafe>().AreaResponsibilities())
        {
            // An area that holds nothing to unlock gives an empty list, so the inner loop passes
            // it by.
            const auto holder = area.As<IUnlockableHolder>();
            for (const auto& thing : holder ? holder->Unblockables() : UnlockableList())
            {
                if (!thing->IsUnlocked() && thing->UnlockableView().ViewTransform().Name != except)
                    thing->Unlock();
            }
        }
    }

    // Goes by the machine's first product, such as "orange juice". It throws when none matches, so
    // callers can use the reference without a check.
    static ICookingMachine& MachineFor(std::string_view dish)
    {
        for (const auto& machine : Running::Get<IKitchenController>().CookingMachines())
        {
            if (machine->FirstProduct().ProductName() == dish)
                return *machine;
        }
        throw std::runtime_error("No machine makes that");
    }

    // Gives false when the time runs out first. A short limit such as 0.1 turns the wait into a
    // check that the change comes almost at once.
    template <class State> bool Reaches(Ref<const StateMachineHolder> unit, float seconds = 30)
    {
        return RunUntil([&unit] { return unit->IsInState<State>(); }, seconds);
    }

    /// Puts the troublemaker just beside the hero.
    void Bump(Hater& hater)
    {
        // At 0.9 from the hero the knock has to come within 0.1 seconds, whatever the hater was
        // doing before.
        hater.Agent().Warp(HeroPosition() + Vec3(0.9f, 0, 0));
        ASSERT_TRUE(Reaches<RunAway>(hater, 0.1f));
    }
};

TEST_F(StaffTest, BoughtStaffComeBackAtTheirSavedLevel)
{
    // The number in a key is the level the record belongs to. Level 2 is opened, so Helper1 must
    // bring nobody, and two units are expected from three records.
    Store("SlowWaiter2", R"({"CurrentLevel": 3})");
    Store("Helper2", R"({"CurrentLevel": 2})");
    Store("Helper1", R"({"CurrentLevel": 3})");
    Open(2);
    EXPECT_EQ(Crew().UnitCount(), 0);
    // The staff are not there on entry but have to be back within 3.1 seconds.
    RunFor(3.1f);

    ASSERT_EQ(Crew().UnitCount(), 2);
    const auto& settings = Assets::Get<StaffAiControllerSettings>("config/staff#settings");
    // Rows are counted from zero: the waiter's level 3 is row 2, and the helper's level 2 is row
    // 1.
    const LevelWaiterData& row = settings.SlowWaiters->_slowWaitersData.at(2);
    const auto& waiter = Newest<WaiterStaff>(Crew().SlowWaiterStaffs());
    EXPECT_EQ(waiter.Agent().Speed, row.WaiterSpeed);
    EXPECT_EQ(waiter.Carrier().Tray().MaxCount(), row.WaiterCapacity);
    EXPECT_EQ(Newest<Helper>(Crew().HelperStaffs()).Agent().Speed, settings.Helpers->_helpersData.at(1).HelperSpeed);
}

TEST_F(StaffTest, ANewLevelHasEmptyRecordsAndUpgradesReachOnlyTheSlowWaiters)
{
    Open();
    RunFor(3.1f);
    // One record type serves for both keys, as only the success of the load matters here.
    WaitersSaveData record;
    EXPECT_TRUE(Running::Get<ISaveService>().TryLoad("SlowWaiter1", record));
    EXPECT_TRUE(Running::Get<ISaveService>().TryLoad("Helper1", record));
    EXPECT_EQ(Crew().UnitCount(), 0);

    const WaiterStaff& ordinary = HireWaiter();
    const WaiterStaff& slow = HireSlowWaiter();
    // The slow waiter must take both the speed of 9 and the capacity of 7, while the ordinary one
    // keeps its capacity of 5.
    Requests::OnUpgradeWaiter.Raise({.Level = 2, .WaiterCapacity = 7, .WaiterSpeed = 9});
    EXPECT_EQ(slow.Agent().Speed, 9);
    EXPECT_EQ(slow.Carrier().Tray().MaxCount(), 7);
    EXPECT_NE(ordinary.Agent().Speed, 9);
    EXPECT_EQ(ordinary.Carrier().Tray().MaxCount(), 5);
}

TEST_F(StaffTest, AWaiterLogsItsWayAndGivesItsOrderBackWhenDismissed)
{
    Open();
    WaiterStaff& waiter = HireSlowWaiter();
    ASSERT_TRUE(Reaches<MoveToNextMachine>(waiter, 90));
    // The whole file is compared, so the spelling of the names and the space before each line
    // break count.
    EXPECT_EQ(Files::Read(Files::DataFolder() / "log1.txt"),
              "WaitToOrders -> GetMQachinesQueue \nGetMQachinesQueue -> MoveToNextMachine \n");

    // The order is held by its own pointer, so it can still be read once the waiter has been
    // dismissed.
    const OrderPtr order = waiter.TargetOrder();
    EXPECT_TRUE(order->IsGetted());
    Requests::OnForceDispose.Raise();
    EXPECT_FALSE(order->IsGetted());
}

TEST_F(StaffTest, AWaiterServesATableInWhoseZoneItAlreadyStandsThoughItsLogCannotBeWritten)
{
    // A folder under the log's name keeps the file from being opened for writing, and the waiter
    // has to work all the same.
    std::filesystem::create_directory(Files::DataFolder() / "log1.txt");
    Open();
    const ICafeHall& hall = Running::Get<ICafeHall>();
    // The list is checked for being empty before front is called, since front needs an element.
    ASSERT_TRUE(RunUntil([&] { return !hall.GetAllTables().empty() && hall.GetAllTables().front()->GetOrder(); }, 90));
    const Ref<ICafeTable> table = hall.GetAllTables().front();

    WaiterStaff& waiter = HireSlowWaiter();
    // The waiter starts inside the zone and gets the ordered product there, so it has to serve
    // without first walking in.
    waiter.SetStartPosition(table->TableWaiterPose().Position());
    waiter.Carrier().Tray().Add(Product::Make(*table->GetOrder()->ProductsData().front()));
    EXPECT_TRUE(RunUntil([&] { return !table->AcceptedProducts().empty(); }, 3));
    EXPECT_TRUE(Reaches<WaitToOrders>(waiter, 2));
}

TEST_F(StaffTest, AHelperFillsAMachineInWhoseZoneItAlreadyStands)
{
    Open();
    ICookingMachine& juicer = MachineFor("orange juice");
    Helper& helper = HireHelper();
    // The three frames pass with an empty tray, so entering the zone is over before there is
    // anything to hand in.
    helper.SetStartPosition(juicer.View().AcceptanceTrigger->Object().Position() - Vec3(0, 0, 0.6f));
    RunFrames(3);

    for (int i = 0; i < 3; ++i)
        helper.Carrier().Tray().Add(Product::Make(juicer.View().FirstInput()));
    // The state is forced rather than reached by the helper's own search, so its target machine is
    // set by hand first.
    helper._targetMachine = juicer;
    helper.ChangeState<FillCookMachine>();
    EXPECT_TRUE(RunUntil([&] { return helper.Carrier().Products().empty(); }, 3));
    EXPECT_TRUE(juicer.InProcessing());
}

TEST_F(StaffTest, AHelperFeedsTheCowForItsMilkAndPassesItByWithoutAPlot)
{
    Open();
    Helper& helper = HireHelper();
    EXPECT_TRUE(RunUntil([] { return !MachineFor("milkshake").MakedProducts().empty(); }, 150));

    // For a vegetable plot the right side is false and the flag is cleared; for other farms it is
    // true and the flag stays as it was. The cow is thus left as it is while the plots are locked.
    for (const auto& farm : Running::Get<IFarmController>().GetAllFarms())
        farm->_isUnlocked &= !farm.As<VegetableProductMakerView>();
    helper.ChangeState<TakeFoodForAnimals>();
    // No game time runs after ChangeState, so TakeFoodForAnimals has to pass on to the next state
    // while it is being entered.
    EXPECT_TRUE(helper.IsInState<MoveToNextMachineToHelp>());
}

TEST_F(StaffTest, ATroublemakerLoitersKnocksTheTrayFleesAndIsSentOutByAGuard)
{
    Open();
    Do("walk OrangePlot/Collect");
    RunFor(2);
    Do("walk HaterStop");
    ASSERT_FALSE(Tray().empty());

    // It walks up to the hero, who stands on its first stop.
    Hater& hater = LetInHater();
    ASSERT_TRUE(Reaches<RunAway>(hater));
    RunFor(0.5f);
    // A scale of 0 means the tray is knocked away, and 1 that it is back.
    EXPECT_EQ(Hero().TrayView->Object().LocalScale(), Vec3(0));
    EXPECT_GT(glm::distance(hater.Position(), HeroPosition()), 1.3f);
    Do("walk Cashier");
    EXPECT_EQ(Hero().TrayView->Object().LocalScale(), Vec3(1));
    EXPECT_EQ(Hero().Animator->LayerWeight(2), 0.35f);

    ASSERT_TRUE(Reaches<NextHatePose>(hater));
    ASSERT_TRUE(Reaches<SearchNewPositionToHate>(hater));
    EXPECT_THAT(hater.GetView().bubbleView->Object().FindInChildren<Label>()->Text(), HasSubstr("!"));

    const Sequrity& guard = HireGuard();
    ASSERT_TRUE(Reaches<FghtingClub>(guard));
    // Taken as the fight begins. After 2.5 seconds the hater must still be within 0.05 of this
    // place and the guard within 0.8.
    const Vec3 held = hater.Position();
    RunFor(2.5f);
    EXPECT_THAT(hater.Position(), IsNear(held, 0.05f));
    EXPECT_THAT(guard.Position(), IsNear(held, 0.8f));
    // The hater gets one more second to start leaving, and the guard has to follow within 0.1
    // seconds of that. The guard is expected to wait again once the hater is off the list.
    EXPECT_TRUE(Reaches<QuitFromCafe>(hater, 1));
    EXPECT_TRUE(Reaches<EscortToExit>(guard, 0.1f));
    EXPECT_TRUE(RunUntil([] { return Crew().HaterStaffs().empty(); }));
    EXPECT_TRUE(Reaches<WaitHater>(guard));
}

TEST_F(StaffTest, WhenATroublemakerGoesTheTrayComesBackAndItsGuardWandersAgain)
{
    Open();
    Hater& hater = LetInHater();
    RunFor(0.5f);
    Bump(hater);
    RunFor(0.5f);
    // The hater is moved far off so that the guard is still on its way when the hater is disposed
    // of.
    hater.SetStartPosition({10, 0, -15});
    const Sequrity& guard = HireGuard();
    RunFrames(2);
    ASSERT_TRUE(guard.IsInState<MoveToHater>());

    hater.Dispose();
    RunFor(1);
    EXPECT_EQ(Hero().TrayView->Object().LocalScale(), Vec3(1));
    EXPECT_EQ(Hero().Animator->LayerWeight(2), 1);
    EXPECT_TRUE(guard.IsInState<WaitHater>());
}

TEST_F(StaffTest, WhatIsTakenOrGivenDuringAKnockKeepsItsSize)
{
    Open();
    Do("walk HaterStop");
    Hater& hater = LetInHater();
    RunFor(0.5f);
    TrayForProducts& tray = *Hero().TrayView->_tray;
    // Returns the very orange it added, so the test can follow it after it has left the tray.
    const auto pick = [&tray] {
        const ProductPtr orange = Product::Make(Assets::Get<ProductConfig>("config/products#orange"));
        tray.Add(orange);
        return orange;
    };
    const ProductPtr given = pick();

    Bump(hater);
    RunFor(0.2f);
    // Transfer is allowed for this one call and then closed again. The transfer is not waited for
    // here but goes on in the frames that follow.
    tray.SetCanTransferState(true);
    tray.TryTransferProductTo(MachineFor("orange juice").View().AcceptanceTrigger).Detach();
    tray.SetCanTransferState(false);
    const ProductPtr taken = pick();
    RunFor(0.3f);
    // Half a second after the bump the orange handed over must have its full size; the one picked
    // up during the knock is checked at 2 seconds. World scale is used because a shrunken parent
    // would show in it, even with a local scale of 1.
    EXPECT_THAT(given->ViewTransform().WorldScale(), IsNear(Vec3(1), 0.01f));
    RunFor(1.5f);
    EXPECT_THAT(taken->ViewTransform().WorldScale(), IsNear(Vec3(1), 0.01f));
}

TEST_F(StaffTest, TheExitEndsAVisitButNotTheWayIn)
{
    Open();
    Hater& hater = LetInHater();
    RunFor(0.5f);
    // Multiplying by (1, 0, 1) drops the height: (4, 2, -7) would become (4, 0, -7), a point on
    // the floor.
    const Vec3 exit = Scenes::FindObject("Exit")->Position() * Vec3(1, 0, 1);
    hater.Agent().Warp(exit);
    hater.ChangeState<InitHaterState>();
    ASSERT_TRUE(Reaches<SearchNewPositionToHate>(hater));

    // The same spot as before, but the hater is now searching, and this time the exit has to end
    // the visit almost at once.
    hater.Agent().Warp(exit);
    EXPECT_TRUE(Reaches<QuitFromCafe>(hater, 0.1f));
}

TEST_F(StaffTest, ATroublemakerComesByItselfFromTheSecondLevel)
{
    Open(2);
    RunFor(240);
    EXPECT_TRUE(Crew().HaterStaffs().empty());
    // Nobody may be there at 240 seconds, and somebody has to come by 482.
    EXPECT_TRUE(RunUntil([] { return !Crew().HaterStaffs().empty(); }, 242));
}

TEST_F(StaffTest, TemporaryStaffLeaveAfterThreeMinutesAndBoughtStaffStay)
{
    Open();
    HireHelper();
    HireSlowWaiter();
    HireGuard();
    const Ref<WaiterStaff> waiter = HireWaiter();
    Do("walk Cashier");
    // The waiter is only marked when its three minutes are over, so it still counts and all four
    // units are there. The guard must be gone 0.3 seconds later, while the waiter may take up to
    // 120 seconds more. The helper and the slow waiter are the two that stay.
    ASSERT_TRUE(RunUntil([&] { return waiter->_queueToDispose; }, 181));
    EXPECT_EQ(Crew().UnitCount(), 4);
    RunFor(0.3f);
    EXPECT_TRUE(Crew().securityStaffs().empty());

    ASSERT_TRUE(RunUntil([] { return Crew().waiterStaffs().empty(); }, 120));
    EXPECT_EQ(Crew().UnitCount(), 2);
}

TEST_F(StaffTest, ALevelCanBeLeftForTheMenuWhateverItsUnitsAreDoing)
{
    Open();
    // Each pass leaves after a different time, from none at all to 40 seconds, to catch the units
    // in different states. The bump adds a hater in the middle of a knock.
    for (const float seconds : {0.0f, 0.1f, 2.0f, 4.5f, 9.0f, 40.0f})
    {
        HireACrowd();
        RunFor(seconds);
        Bump(LetInHater());
        LeaveForMenu();
        EnterLevelFromHome();
        EXPECT_EQ(Crew().UnitCount(), 0);
    }
}

TEST_F(StaffTest, TheGateSendsEverybodyAwayAndNobodyComesAfterIt)
{
    // The first entry is lowered to 5 before the level opens, so the 500 stored below is enough to
    // pay at the gate.
    Assets::Get<UpgradePriceConfig>("config/prices#upgrades").NextLevelPrice.at(0) = 5;
    StoreMoney(500);
    Open();
    HireACrowd();
    UnlockEverything();
    RunFor(40);
    Do("walk Gate");
    ASSERT_TRUE(WaitForScreen("NextLevelScreen"));
    // These are hired while the next level screen is already up, and they have to be sent away
    // too.
    HireACrowd();
    RunFor(1);

    Lifetime listening;
    // Stays without a value unless the handler runs. Comparing it with 0 thus proves both that the
    // event was raised and that the hire asked for within it added no helper.
    std::optional<int> latecomers;
    NextLevelController::OnNextLevel.Subscribe(listening, [&latecomers] {
        Requests::OnHelperHaired.Raise();
        latecomers = Crew().HelperStaffs().size();
    });
    Do("tap AllowButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    EXPECT_EQ(State("level").AsInteger(), 2);
    EXPECT_EQ(latecomers, 0);
    EXPECT_EQ(Crew().UnitCount(), 0);
}

TEST_F(StaffTest, TheDebugPanelIsOffUntilADeveloperSwitchesItOn)
{
    Open();
    EXPECT_THAT(Controls(), testing::Not(Contains("OpenDebug")));
    Scenes::FindObject("DebugPanel")->SetActive(true);
    Do("tap OpenDebug");
    RunFor(0.6f);
    EXPECT_THAT(Texts(), Contains("FPS: 60 \n StaffCount: 0"));

    for (const char* button : {"AddWaiter", "AddSlowWaiter", "AddHelper", "AddSecurity", "AddHater"})
        Do(fmt::format("tap {}", button));
    EXPECT_EQ(State("staff").AsInteger(), 5);
    Do("tap DisposeActors");
    EXPECT_EQ(State("staff").AsInteger(), 0);

    std::vector<int> gifts;
    Lifetime listening;
    RewardController::OnForceMoney.Subscribe(listening, [&gifts](int amount) { gifts.push_back(amount); });
    Do("tap AddMoney");
    // With no amount typed yet, the tap ends in a fault. The list of gifts must then hold the 250
    // alone, so this first tap may not have given anything.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("not a whole number")));
    Do("tap MoneyInput");
    Do("type 250");
    Do("tap AddMoney");
    EXPECT_THAT(gifts, testing::ElementsAre(250));

    Do("tap Speed5");
    EXPECT_EQ(Time::Scale(), 5);
    Do("tap OpenDebug");
    RunFor(0.2f);
    EXPECT_THAT(Controls(), testing::Not(Contains("AddWaiter")));
}

/// A helper and a slow waiter run the cafe. The hero, by touches, takes the payments and serves what the waiter has
/// given up.
class StaffShift : public StaffTest, public testing::WithParamInterface<int>
{
protected:
    // The restart with the seed comes first, so that the level is opened and the staff are hired
    // in the restarted game.
    void Begin()
    {
        Restart(GetParam());
        Open();
        HireSlowWaiter();
        HireHelper();
    }

    // Runs the cafe for so many minutes of game time. About once a second it notes the waiting
    // orders and sends the hero to one given-up table; serving takes game time itself, so a step
    // can last longer. The shift fails if a gap between incomes reaches longestDrySpell seconds.
    void Work(float minutes, double longestDrySpell = 180)
    {
        Do("walk Cashier");

        Lifetime shift;
        Running::Get<IMoneyService>().CurrentMoney().Subscribe(shift, [this] { NoteIncome(); });
        for (const double end = Time::Now() + minutes * 60; Time::Now() < end; RunFor(1))
        {
            NoteWaitingOrders();
            if (const Ref<ICafeTable> table = GivenUpTable())
                Serve(*table);
        }
        // Recorded before NoteIncome, which sets the last income to now and would leave 0 here.
        RecordProperty("lastDrySpell", static_cast<int>(Time::Now() - _lastIncome));
        // Counts the time up to the end of the shift as a gap too. If the last income came at
        // second 100 and the shift ended at 300, this gives 200, which is over the limit of 180.
        NoteIncome();

        RecordProperty("money", Money());
        RecordProperty("longestDrySpell", static_cast<int>(_longestDrySpell));
        RecordProperty("longestWait", static_cast<int>(_longestWait));
        RecordProperty("servedByHero", _servedByHero);
        EXPECT_LT(_longestDrySpell, longestDrySpell);
    }

    double _longestWait = 0;

private:
    // Closes the current gap and starts the next: incomes at seconds 40 and 100 make a gap of 60.
    void NoteIncome()
    {
        _longestDrySpell = std::max(_longestDrySpell, Time::Now() - _lastIncome);
        _lastIncome = Time::Now();
    }

    void NoteWaitingOrders()
    {
        for (const auto& table : Running::Get<ICafeHall>().GetAllTables())
        {
            // try_emplace keeps the time at which an order was first seen. Seen at second 50 and
            // again at 80, it keeps the 50 and the wait is 30; at first sight the wait is 0.
            if (const OrderPtr& order = table->GetOrder(); order && order->IsOpen())
                _longestWait =
                    std::max(_longestWait, Time::Now() - _ordered.try_emplace(order, Time::Now()).first->second);
        }
    }

    // An order counts as given up when it is open and still claimed, yet is not the slow waiter's
    // target. Looking at the first slow waiter is enough because a shift hires just one. Null
    // means there is nothing for the hero to serve.
    static Ref<ICafeTable> GivenUpTable()
    {
        for (const auto& table : Running::Get<ICafeHall>().GetAllTables())
        {
            const OrderPtr& order = table->GetOrder();
            if (order && order->IsOpen() && order->IsGetted() &&
                order != Crew().SlowWaiterStaffs().at(0)->TargetOrder())
                return table;
        }
        return nullptr;
    }

    void Serve(const ICafeTable& table)
    {
        const std::string dish = table.GetOrder()->ProductsData().front()->ProductName();
        const ICookingMachine& machine = MachineFor(dish);
        // With no dish ready the hero stays where it is, and the loop in Work tries again about a
        // second later.
        if (machine.MakedProducts().empty())
            return;
        ++_servedByHero;
        Do(fmt::format("walk {}/Collect", machine.View().Object().Name));
        RunFor(0.5f);
        Do(fmt::format("walk {}/WaiterPose", table.UnlockableView().ViewTransform().Name));
        RunFor(2);
        // Whatever the table did not take is thrown away, so it does not fill the tray on the next
        // trip.
        if (!Tray().empty())
        {
            Do("walk TrashZone");
            RunFor(3);
        }
        Do("walk Cashier");
    }

    double _lastIncome = 0;
    double _longestDrySpell = 0;
    std::map<OrderPtr, double> _ordered;
    int _servedByHero = 0;
};

TEST_P(StaffShift, KeepsTheCafeEarning)
{
    Begin();
    Work(5);
}

TEST_P(StaffShift, AnOrderThatWasGivenUpStaysClaimedAndCanStillBeServed)
{
    Begin();
    WaiterStaff& waiter = Newest<WaiterStaff>(Crew().SlowWaiterStaffs());
    const auto isSpare = [](const auto& table) { return table->GetOrder() && !table->GetOrder()->IsGetted(); };
    // Waits for a moment when the waiter's open order is still the one at its target table and
    // another table has an order nobody has claimed. Once the waiter gives up the first, it has
    // something else to take.
    const auto hasChoice = [&] {
        const OrderPtr& order = waiter.TargetOrder();
        return order && order->IsOpen() && order == waiter._targetTable->GetOrder() &&
               std::ranges::any_of(Running::Get<ICafeHall>().GetAllTables(), isSpare);
    };
    Do("walk Cashier");
    ASSERT_TRUE(RunUntil(hasChoice, 300));

    // Copied, because the waiter's own target changes once it goes back to waiting.
    const OrderPtr order = waiter.TargetOrder();
    order->SetTryToComplete(6);
    waiter.ChangeState<WaitToOrders>();
    RunFor(1.1f);
    EXPECT_NE(waiter.TargetOrder(), order);
    // The order stays claimed though no waiter is after it, which is just what GivenUpTable looks
    // for, so Work can have the hero serve it.
    EXPECT_TRUE(order->IsGetted());
    Work(4);
    EXPECT_TRUE(order->IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Seeds, StaffShift, testing::Values(2, 3));

/// Too long for every run of the suite.
struct LongStaffShift : StaffShift
{
    // A skip in SetUp keeps the test body from running, so these tests are reported as skipped,
    // not as passed.
    void SetUp() override
    {
        if (!IsLongForm())
            GTEST_SKIP() << "Only with CAFE_LONG_TESTS=1";
    }
};

TEST_P(LongStaffShift, KeepsTheCafeEarningForHalfAnHour)
{
    Begin();
    Work(30);
    // No order may have stayed open for 15 minutes.
    EXPECT_LT(_longestWait, 900);
}

// The parameter is used here as the number of a level, not as a seed.
TEST_P(LongStaffShift, KeepsAShippedLevelEarningForHalfAnHour)
{
    EnterLevel(GetParam(), "");
    // Only the hero can buy its beans.
    UnlockEverything("CoffeeMachine");
    HireSlowWaiter();
    HireHelper();
    // A round of six machines takes one helper minutes, and a dish from a pen takes several rounds.
    Work(30, 360);
}

// Range leaves out its end, so the values are 1 to 10.
INSTANTIATE_TEST_SUITE_P(SeedsOrLevels, LongStaffShift, testing::Range(1, 11));

using FlightTargetTest = EngineTest;

TEST_F(FlightTargetTest, StaysInTheHallWhereItCan)
{
    // The hall floor reaches from x -10 to 10 and the street from 90 to 110.
    LoadObjects(R"([
        {"name": "Hall", "tag": "Floor_hall", "components": {"BoxCollider": {"Center": [0, -0.5, 0], "Size": [20, 1, 20]}}},
        {"name": "Street", "position": [100, -0.5, 0], "components": {"BoxCollider": {"Size": [20, 1, 20]}}}])");

    // The first point is the one who flees, the second the hero, and the target lies 2 from the
    // first: 1 + 2 = 3, and 51 + 2 = 53 over nothing. On the street it turns back past the hero,
    // 101 - 2 = 99. Near the hall's edge, 9.5 + 2 = 11.5 would be outside, so another target is
    // needed.
    EXPECT_EQ(FindFlightTarget({1, 0, 0}, {0, 0, 0}), Vec3(3, 0, 0));
    EXPECT_LE(FindFlightTarget({9.5f, 0, 0}, {8.5f, 0, 0}).x, 10.5f) << "it would have left the hall";
    EXPECT_EQ(FindFlightTarget({101, 0, 0}, {100, 0, 0}), Vec3(99, 0, 0)) << "with no hall near, past the hero";
    EXPECT_EQ(FindFlightTarget({51, 0, 0}, {50, 0, 0}), Vec3(53, 0, 0)) << "over nothing at all";
}

} // namespace
} // namespace cafe
