/*
 * Follows guests from arrival through ordering, eating and queueing to payment, and checks the
 * name of the cafe that appears in their lines and on the sign. A test calls Open first, which
 * sets the pace of arrivals and enters the level, and may then stop further arrivals. Dishes are
 * handed straight to the tables, so the hero is needed only as cashier. ServeOne adds up menu
 * prices in _served, and that sum is what Money must come to, plus any tip.
 */
#include "Engine/Storage/BinaryFiles.h"
#include "Game/Core/ActorsController/Clients/CafeClientVIP.h"
#include "Game/Core/ActorsController/Clients/ClientController.h"
#include "Game/Core/Cafe/Cafe.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/LevelSettings/LevelInformation.h"
#include "Game/Core/Props/TextGenerator3D.h"
#include "Game/Core/Services/CafeNamingService.h"
#include "Game/Tutorial/TutorialBaseAction.h"
#include "Support/LevelTest.h"

namespace cafe
{
namespace
{

using testing::Contains;
using testing::HasSubstr;

// In seconds, more than eleven days, which no test reaches.
constexpr float Never = 1e6f;

/// The dishes come out of thin air here; NextLevelTest has the hero carry them.
class ClientsTest : public LevelTest
{
protected:
    static ClientControllerSettings& Settings()
    {
        return Assets::Get<ClientControllerSettings>("config/clients#settings");
    }

    void Open(float vipTimeout = Never, int level = 1)
    {
        // Equal limits make the wait between guests exactly one second. The settings are changed
        // before the level is entered, so its first waits already follow them.
        Settings().MinTimeout = Settings().MaxTimeout = 1;
        Settings().VIPClientTimeout = vipTimeout;
        Settings().VIPClientMaxTimeWaitOrder = 6;
        Settings().VIPClientPercentAdditivePayment = 25;
        // Adds one for each completed "Cash" action, whoever paid.
        TutorialBaseAction::OnCompleted.Subscribe(*this,
                                                  [this](const std::string& action) { _payments += action == "Cash"; });
        EnterLevel(level, "templates/small_cafe");
    }

    /// The first cycle finds the tables still locked; the second, under way a second later, brings somebody.
    void AdmitOnlyOne()
    {
        RunFor(1);
        StopArrivals();
    }

    // Affects waits that start from now on. One already under way still ends and brings its guest.
    static void StopArrivals() { Settings().MinTimeout = Settings().MaxTimeout = Never; }
    static const auto& Clients() { return Running::Get<IClientController>().cafeClients(); }
    static ICafeHall& Hall() { return Running::Get<ICafeHall>(); }
    static CashRegisterController& Register() { return Hall().GetCashRegisterController(); }

    // Copies the references, so the result can be kept while guests come and go.
    template <class State> static std::vector<Ref<CafeClient>> ClientsIn()
    {
        std::vector<Ref<CafeClient>> found;
        for (const auto& client : Clients())
        {
            if (client.template As<CafeClient>()->template IsInState<State>())
                found.push_back(client.template As<CafeClient>());
        }
        return found;
    }

    template <class State> Ref<CafeClient> WaitForOneIn()
    {
        EXPECT_TRUE(RunUntil([] { return !ClientsIn<State>().empty(); }));
        // If nobody came, at() throws and ends the test here.
        return ClientsIn<State>().at(0);
    }

    // Serves the first dish still open, so the table must have an order with at least one left.
    // The price is taken from the menu before the dish is handed over.
    void ServeOne(ICafeTable& table)
    {
        IProductData& dish = *table.GetOrder()->ProductsData().at(0);
        _served += Running::Get<ICafe>().Menu().GetProductPrice(dish.ProductName());
        table.Accept(Product::Make(dish)).Detach();
    }

    void ServeAll()
    {
        for (const auto& table : Hall().GetAllTables())
        {
            // No frame runs inside this loop. It ends because accepting a dish takes it out of the
            // order at once.
            while (table->GetOrder() && !table->GetOrder()->ProductsData().empty())
                ServeOne(*table);
        }
    }

    void ExpectEverybodyToLeave()
    {
        ASSERT_TRUE(RunUntil([] { return Clients().empty(); }));
        EXPECT_TRUE(Hall().GetAllTables().empty());
        EXPECT_TRUE(Register().ClientsInQueue().empty());
    }

    int _served = 0;
    int _payments = 0;
};

TEST_F(ClientsTest, TheFirstComesAloneSitsEatsAndWaitsForTheCashier)
{
    Open();
    AdmitOnlyOne();
    const Ref<CafeClient> client = WaitForOneIn<WaitOrderState>();
    ASSERT_EQ(client->CurrentTable->ClientCountInSeat(), 1);
    const SceneObject& seat = client->TableSeatPoint().SeatPoint();
    // The guest must sit on the seat and also face the way the seat does.
    EXPECT_THAT(client->clientView->Object().Position(), IsNear(seat.Position(), 0.01f));
    EXPECT_THAT(client->clientView->Object().Forward(), IsNear(seat.Forward(), 0.01f));

    ServeOne(*client->CurrentTable);
    RunFor(2.5f);
    EXPECT_TRUE(client->IsInState<EatingState>());
    RunFor(8);
    EXPECT_TRUE(Register().ClientInRegister(*client));
    // With nobody at the till the guest waits and no money has moved.
    EXPECT_EQ(Money(), 0);

    Do("walk Register/Cashier");
    // The reference turns false when the guest is destroyed, which is how the tests notice that it
    // has left.
    ASSERT_TRUE(RunUntil([&] { return !client; }));
    EXPECT_EQ(Money(), _served);
    EXPECT_EQ(_payments, 1);
}

TEST_F(ClientsTest, GroupsStaySeatedWhileTheQueueIsFullAndAllPayInTheEnd)
{
    Settings().ClientOrderSettings.MaxCountIdenticalProductsInOrder = 4;
    Open();
    // Leaves room for two in the queue, so that the others have to wait at their tables.
    Register().RegisterView().QueuePoints.resize(2);
    Every(0.5f).Subscribe(*this, [this] { ServeAll(); });
    Do("walk Register/Cashier");
    // The cashier keeps the queue moving until at least three guests are on their way in. After
    // that arrivals stop and the hero leaves, so all who remain pile up before the till.
    ASSERT_TRUE(RunUntil([] { return ClientsIn<MoveToCafeState>().size() >= 3; }, 120));
    StopArrivals();
    Do("walk HeroPoint");
    // Equal sizes mean that everyone present has eaten and wants to pay.
    ASSERT_TRUE(RunUntil([] { return ClientsIn<MoveToPointOfPaymentState>().size() == Clients().size(); }));
    RunFor(6);

    EXPECT_EQ(Register().ClientsInQueue().size(), 2);
    for (const auto& client : Clients())
    {
        const Vec3 position = client->ActorView().ViewTransform().Position();
        const bool isSeated = glm::distance(position, client->TableSeatPoint().SeatPoint().Position()) < 0.01f;
        // Demands exactly one of the two: a guest is either on its seat or in the queue, never
        // both and never neither.
        EXPECT_NE(isSeated, Register().ClientInRegister(*client));
    }

    // Counted before the cashier returns. Each of these guests must pay once, whether it was
    // queueing or still seated.
    const int stillToPay = static_cast<int>(Clients().size());
    const int paid = _payments;
    Do("walk Register/Cashier");
    ExpectEverybodyToLeave();
    EXPECT_EQ(_payments - paid, stillToPay);
    EXPECT_EQ(Money(), _served);
}

TEST_F(ClientsTest, AGroupServedWhileAMemberIsInTheAirIsNotStuck)
{
    Open();
    Do("walk Register/Cashier");
    Ref<CafeClient> last;
    // Finds a guest who is about to order at a table for several, with no companion still walking
    // in. That makes it the last of its group to sit down, at the moment the test wants to serve.
    const auto lastOfAGroupJumps = [&] {
        for (const auto& client : ClientsIn<MakeOrderState>())
        {
            const auto isOnTheWayThere = [&](const auto& other) { return other->CurrentTable == client->CurrentTable; };
            if (client->CurrentTable->ClientCountInSeat() > 1 &&
                std::ranges::none_of(ClientsIn<MoveToCafeState>(), isOnTheWayThere))
                last = client;
        }
        return static_cast<bool>(last);
    };
    // Serves those who sit alone, so that they pay and free their places, and leaves the groups
    // waiting for the moment above.
    Every(0.5f).Subscribe(*this, [this] {
        for (const auto& client : ClientsIn<WaitOrderState>())
        {
            if (client->CurrentTable->ClientCountInSeat() == 1 && client->CurrentOrder()->IsOpen())
                ServeOne(*client->CurrentTable);
        }
    });
    ASSERT_TRUE(RunUntil(lastOfAGroupJumps, 120));
    // Completes the group's order while its last member is not yet settled.
    ServeAll();
    EXPECT_TRUE(RunUntil([&] { return !last; }, 30));
}

class VipTest : public ClientsTest
{
protected:
    /// The cafe's first and only guest, at the moment at which it orders.
    Ref<CafeClientVIP> SeatVip()
    {
        // A VIP is due almost at once, and AdmitOnlyOne lets nobody follow.
        Open(/*vipTimeout*/ 0.1f, /*level*/ 2);
        AdmitOnlyOne();
        const Ref<CafeClientVIP> vip = WaitForOneIn<MakeOrderState>().As<CafeClientVIP>();
        EXPECT_TRUE(vip->VipView->WaitTimeProgressView->Object().IsActive());
        return vip;
    }
};

TEST_F(VipTest, ServedAtOnceItTipsTheCashierOnce)
{
    const Ref<CafeClientVIP> vip = SeatVip();
    ServeOne(*vip->CurrentTable);
    Do("walk Register/Cashier");
    ASSERT_TRUE(RunUntil([&] { return !vip; }));
    // Two more seconds would let a second payment show itself.
    RunFor(2);
    // The tip is 25 percent, rounded down by the integer division: a bill of 10 brings 12.
    EXPECT_EQ(Money(), _served + _served / 4);
    EXPECT_EQ(_payments, 1);
    EXPECT_TRUE(Hall().GetAllTables().empty());
}

TEST_F(VipTest, ServedAtTheLastMomentItLeavesTheMoneyOnAnEmptyCounter)
{
    const Ref<CafeClientVIP> vip = SeatVip();
    // Half a second before the patience of 6 seconds runs out.
    RunFor(5.5f);
    ServeOne(*vip->CurrentTable);
    ExpectEverybodyToLeave();
    // The guests are gone but the money has not reached the purse. It waits on the counter until
    // the hero walks there.
    EXPECT_EQ(Money(), 0);

    Do("walk Register/Cashier");
    RunFor(2);
    EXPECT_EQ(Money(), _served + _served / 4);
}

TEST_F(VipTest, LeftWaitingItGivesUpAndCancelsItsOrder)
{
    const Ref<CafeClientVIP> vip = SeatVip();
    // Held separately, so the order can still be examined after its guest has gone.
    const OrderPtr order = vip->CurrentOrder();
    RunFor(5.9f);
    EXPECT_TRUE(order->IsOpen());
    // Brings the wait to 6.1 seconds, just past the limit of 6, after the order was still open at
    // 5.9.
    RunFor(0.2f);
    EXPECT_TRUE(order->IsCanceled());
    ExpectEverybodyToLeave();
    EXPECT_EQ(Register().GetMoneyContainer().WaitingAmount(), 0);
}

TEST_F(VipTest, NoneComesToABeginnerWhoseCafeWasEmptyWhenOneWasDue)
{
    Open(/*vipTimeout*/ 0.1f);
    RunFor(5);
    // Without guests the loop below would pass without having checked anything.
    ASSERT_GE(Clients().size(), 2);
    for (const auto& client : Clients())
        EXPECT_FALSE(client.As<CafeClientVIP>());
}

TEST_F(ClientsTest, LeavingTheLevelTakesEverybodyAlong)
{
    Open();
    const Ref<CafeClient> seated = WaitForOneIn<WaitOrderState>();
    LeaveForMenu();
    // The reference must not keep the guest alive once its level is gone.
    EXPECT_FALSE(seated);
    EnterLevelFromHome();
    EXPECT_TRUE(WaitForOneIn<WaitOrderState>());
}

TEST_F(ClientsTest, TheNearestSaysEachLineOnceInACycleAndKnowsTheCafesName)
{
    WriteAsset("locale/test_lines.json", R"({"line_a": {"en": "Say {CAFE_NAME}"}, "line_b": {"en": "Say {CAFE_COLOR}"},
                                            "line_c": {"en": "Say cheese"}})");
    ReadContext context;
    // Fills the asset's field by its serialized name, replacing the usual lines with the three
    // test ones.
    Fields::Of(Assets::Get<LocalizationKeysSO>("config/clients#lines"))
        .Read(Json::Object{{"_clientReplicsKeys", Json::Array{"line_a", "line_b", "line_c"}}}, context);
    Open();
    // Written as hexadecimal in the line below: 1 gives FF, 0.5 gives 80 and 0 gives 00.
    Running::Get<ICafeNamingService>().CafeNameColorChanged().Set({1, 0.5f, 0});

    std::vector<std::string> said;
    // Shifts the samples to 12, 22 and 32 seconds, away from round tens. Each of them should then
    // catch a different line, in whatever order they were drawn.
    RunFor(2);
    for (int line = 0; line < 3; ++line)
    {
        RunFor(10);
        std::ranges::copy_if(Texts(), std::back_inserter(said), [](auto& text) { return text.starts_with("Say"); });
    }
    EXPECT_THAT(said, testing::UnorderedElementsAre("Say TAMKO CAFE", "Say FF8000", "Say cheese"));

    Do("walk OrangePlot/Collect");
    RunFor(10 - 2);
    // Looks every 2 seconds through a span of ten, so a line that shows up for a while in between
    // is not missed.
    for (int second = 0; second < 10; second += 2)
    {
        RunFor(2);
        EXPECT_THAT(Texts(), testing::Not(Contains(HasSubstr("Say"))));
    }
}

TEST_F(ClientsTest, TheSameSeedBringsTheSameGuests)
{
    // Plays 25 seconds with a seed and returns the guests' state at each second together with the
    // money earned. The purse is set to zero first, so earlier runs do not count.
    const auto play = [this](std::uint64_t seed) {
        Restart(seed);
        StoreMoney(0);
        Open();
        // With fixed waits so little is left to chance that two seeds may agree.
        Settings().MaxTimeout = 3;
        const Subscription serving = Every(0.5f).Subscribe(*this, [this] { ServeAll(); });
        Do("walk Register/Cashier");
        std::vector<Json> guests;
        for (int second = 0; second < 25; ++second)
        {
            RunFor(1);
            guests.push_back(State("clients"));
        }
        // Ends the serving of this run. It is bound to the test, which outlives the restart, and
        // would otherwise go on into the next one.
        serving.Dispose();
        return std::pair(guests, Money());
    };
    // A first visit leaves the records that every later one starts from.
    Open();
    const auto first = play(7);
    EXPECT_TRUE(play(7) == first);
    // Shows that the seed really has an influence; without it the check above could pass on a game
    // that left nothing to chance.
    EXPECT_FALSE(play(8) == first);
}

TEST_F(ClientsTest, TheFirstLevelWritesTheDefaultNameInTheSignsColour)
{
    // The name must not have been saved yet, or the test would read an old file and prove nothing.
    ASSERT_FALSE(BinaryFiles::Exists(CafeNamingService::SAVE_FILE_NAME));
    Open();
    const auto saved = BinaryFiles::Read<CafeNamingService::Data>(CafeNamingService::SAVE_FILE_NAME);
    EXPECT_EQ(saved.CafeName, "TAMKO CAFE");
    EXPECT_EQ(saved.TextColor, Scenes::Find<TextGenerator3D>()->GetColor());
    EXPECT_TRUE(saved.IsNameSetted);
    EXPECT_FALSE(saved.CanShowWindow);
}

TEST_F(ClientsTest, ADamagedNameFileIsSetAsideAndANewNameIsKept)
{
    BinaryFiles::WriteBytes(CafeNamingService::SAVE_FILE_NAME, "rubbish");
    Open();
    // The damaged bytes are kept unchanged under another name, and the game goes on with the
    // default.
    EXPECT_EQ(Files::Read(BinaryFiles::PathOf("TamkoCafeName.damaged")), "rubbish");
    EXPECT_EQ(Running::Get<ICafeNamingService>().CafeNameChanged().Value(), "TAMKO CAFE");

    Running::Get<ICafeNamingService>().CafeNameChanged().Set("CORNER");
    QuitAndStart();
    EnterLevelFromHome();
    // Survives both the restart and the new entry into the level, so it must have been written
    // over the damaged state.
    EXPECT_EQ(Running::Get<ICafeNamingService>().CafeNameChanged().Value(), "CORNER");
}

TEST_F(ClientsTest, ALevelOpensThoughTheNameCannotBeSaved)
{
    // With a file in the folder's place nothing can be written below it, so saving the default
    // name fails while the level opens.
    Files::Replace(BinaryFiles::Folder(), "a file where the folder belongs");
    Open();
    EXPECT_EQ(Running::Get<ICafeNamingService>().CafeNameChanged().Value(), "TAMKO CAFE");
}

} // namespace
} // namespace cafe
