/*
 * Plays through the reward points that appear on the cafe floor: which kinds can be drawn, how an
 * offer is taken or refused, and when an untouched point goes away. A test either lets the hero's
 * own search place a point or pushes that search far into the future and puts a chosen point out
 * itself. Walking onto a point opens an offer screen, and buttons are tapped until the main game
 * screen is back. The product reward has no screen and goes straight onto the tray.
 */
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Clients/IClientController.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/RewardSystem/RewardController.h"
#include "Game/Core/RewardSystem/RewardSpotSearch.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Support/LevelTest.h"

#include <set>

namespace cafe
{

namespace
{

using namespace testing;

constexpr std::string_view FullCafe = "templates/staff_level";

class RewardsTest : public LevelTest
{
protected:
    /// The hero looks for a spot after so many seconds.
    void Enter(int level, std::string_view layout, float searchAfter)
    {
        // The asset is changed in place ahead of EnterLevel, so the level starts with this delay
        // already set.
        Assets::Get<RewardedPointSearchConfig>("config/rewards#search").SearchFrenq = searchAfter;
        EnterLevel(level, layout);
    }
    // A delay of 1e6 seconds is more than eleven days of game time, so within a test the search
    // puts nothing out by itself.
    void EnterWithoutSearch(int level = 2, std::string_view layout = FullCafe) { Enter(level, layout, 1e6f); }

    static IRewardController& Rewards() { return Running::Get<IRewardController>(); }
    static IStaffAIController& Staff() { return Running::Get<IStaffAIController>(); }
    static MainHeroView& Hero() { return Running::Get<IMainHero>().GetMainHeroView(); }

    static std::map<std::string, Ref<IRewardedPoint>> Drawable()
    {
        std::map<std::string, Ref<IRewardedPoint>> points;
        // One draw gives one kind, so the kinds on offer are collected by drawing 200 times. With
        // four kinds at equal odds, a given one would be missed with a chance of about 1e-25. Null
        // draws are skipped, so an empty map means nothing can be offered.
        for (int i = 0; i < 200; ++i)
        {
            if (const auto point = Rewards().GetRandomReward())
                points[point->GetView().Object().Name] = point;
        }
        return points;
    }

    /// Does what the hero's search does, with a chosen kind on open floor.
    void Put(const std::string& name, Vec3 spot = {3, 0, 1})
    {
        // The draw comes before the point is put out, because nothing can be drawn while one is
        // out. A kind that is not on offer makes at throw.
        const Ref<IRewardedPoint> point = Drawable().at(name);
        Rewards().SetRewardState(true);
        point->SetRewartToScene(spot, Hero().Object());
    }

    static std::vector<std::string> PointsOut()
    {
        std::vector<std::string> names;
        for (const auto* view : Scenes::FindAll<ABaseRewardedPointView>())
        {
            // Height tells which points are in use: a view at y 0 counts as out, one at -1 or
            // lower does not.
            if (view->Object().Position().y > -1)
                names.push_back(view->Object().Name);
        }
        return names;
    }

    // Walks onto the point and allows 3 seconds for the offer. A failed ASSERT returns from this
    // helper alone, so the caller still goes on to its next step.
    void OpenOffer(const std::string& name)
    {
        Do("walk " + name);
        ASSERT_TRUE(WaitForScreen("RewardRequireScreen", 3));
        EXPECT_FALSE(State("joystickActive").AsBool());
        RunFor(1);
    }

    // Taps the buttons in order, a second apart, and expects play to resume. The last 2 seconds
    // pass before a test looks at what was granted.
    void Answer(std::initializer_list<std::string_view> buttons)
    {
        for (const std::string_view button : buttons)
        {
            TapWhenReady(button);
            RunFor(1);
        }
        ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
        EXPECT_TRUE(State("joystickActive").AsBool());
        RunFor(2);
    }

    void Take(const std::string& name)
    {
        OpenOffer(name);
        Answer({"AllowButton", "GetRewardButton"});
    }
};

TEST_F(RewardsTest, TheHeroComesAcrossAllFourRewardsAndTakesThem)
{
    Enter(2, FullCafe, 15);
    std::set<std::string> taken;
    // Kinds come at random and may repeat, so the loop runs until four different names were seen,
    // with 30 offers as its limit.
    for (int offers = 0; taken.size() < 4 && offers < 30; ++offers)
    {
        ASSERT_TRUE(RunUntil([] { return !PointsOut().empty(); }));
        ASSERT_THAT(PointsOut(), SizeIs(1));
        const std::string name = PointsOut().front();
        SCOPED_TRACE(name);
        // Noted before each reward is taken, since earlier offers may have changed both.
        const int money = Money();
        const std::size_t carried = Tray().size();
        taken.insert(name);

        if (name == "ProductReward")
        {
            Do("walk ProductReward");
            RunFor(4);
            ASSERT_THAT(Tray(), SizeIs(carried + 1));
            EXPECT_THAT(Tray().back(), AnyOf("orange juice", "bread", "milkshake"));
            Do("walk TrashCan");
        }
        else
            Take(name);

        // The rise must be twice the price in the config: a price of 100 would mean 200 more
        // money.
        if (name == "MoneyReward")
            EXPECT_EQ(Money() - money, 2 * Assets::Get<UpgradePriceConfig>("config/prices#upgrades").BuyPriceAt(2));
        if (name == "WaiterReward")
            EXPECT_THAT(Staff().waiterStaffs(), SizeIs(1));
        if (name == "GuardReward")
            EXPECT_THAT(Staff().securityStaffs(), SizeIs(1));
        Do("walk HeroPoint");
    }
    EXPECT_THAT(taken, SizeIs(4));
}

TEST_F(RewardsTest, EveryOtherWayOutOfAnOfferGrantsNothing)
{
    EnterWithoutSearch();
    // Plays one offer to its end and expects no money and no point left. The walk to HeroPoint
    // takes the hero off the spot, so the next call walks onto its point afresh.
    const auto refuse = [this](std::initializer_list<std::string_view> buttons) {
        SCOPED_TRACE(*std::prev(buttons.end()));
        Put("MoneyReward");
        OpenOffer("MoneyReward");
        Answer(buttons);
        EXPECT_EQ(Money(), 0);
        EXPECT_THAT(PointsOut(), IsEmpty());
        Do("walk HeroPoint");
    };
    refuse({"DenyButton"});
    refuse({"ReturnButton"});
    refuse({"AllowButton", "SkipRewardButton"});
    // From here on AllowButton meets a missing network, and the offer is left by ErrorButton or
    // ReturnButton.
    Do("network off");
    refuse({"AllowButton", "ErrorButton"});
    refuse({"AllowButton", "ReturnButton"});
    // Three offers were accepted, but only the one made online showed an advert.
    EXPECT_THAT(Lines(), Contains("[AdvertisementDebug] Show <Reward> ad!").Times(1));
}

TEST_F(RewardsTest, AnInterstitialKeepsItsDistanceFromARewardedAdvert)
{
    EnterWithoutSearch(2, "templates/test_level");
    RunFor(20);
    Put("MoneyReward");
    OpenOffer("MoneyReward");
    TapWhenReady("AllowButton");
    TapWhenReady("SkipRewardButton");
    const double closed = Time::Now();

    // Reading the last line is possible because the rewarded advert has already logged one. The
    // wait of 100 seconds leaves room for the expected 90, counted from the close of that advert.
    ASSERT_TRUE(RunUntil([this] { return Lines().back().ends_with("Show <Interstitial> ad!"); }, 100));
    EXPECT_NEAR(Time::Now() - closed, 90, 0.1);
}

TEST_F(RewardsTest, OnlyWhatWouldBeOfUseIsOffered)
{
    EnterWithoutSearch(2, "templates/test_level");
    // The map is sorted by name, so the guard has to be listed before the money.
    EXPECT_THAT(Drawable(), ElementsAre(Key("GuardReward"), Key("MoneyReward")));
    Staff().TrySpawnSequrity();
    EXPECT_THAT(Drawable(), ElementsAre(Key("MoneyReward")));
    Put("MoneyReward");
    EXPECT_THAT(Drawable(), IsEmpty());

    LeaveForMenu();
    EnterLevelFromHome(1);
    EXPECT_THAT(Drawable(), IsEmpty());
}

TEST_F(RewardsTest, AWaiterIsOfferedFromSixOpenOrders)
{
    EnterWithoutSearch();
    const auto openOrders = [] {
        std::vector<OrderPtr> orders;
        for (const auto& client : Running::Get<IClientController>().cafeClients())
        {
            if (client->CurrentOrder() && !client->CurrentOrder()->IsCompleted())
                orders.push_back(client->CurrentOrder());
        }
        return orders;
    };
    ASSERT_TRUE(RunUntil([&] { return openOrders().size() >= 6; }, 200));
    // Takes products off the first open order until fewer than six orders are open. The waiter
    // must be on offer at six and gone at five. No game time runs in the loop, so no new order
    // comes in between.
    while (openOrders().size() >= 6)
    {
        EXPECT_TRUE(Drawable().contains("WaiterReward"));
        const OrderPtr order = openOrders().front();
        order->RemoveProduct(order->ProductsData().front()->ProductName());
    }
    EXPECT_FALSE(Drawable().contains("WaiterReward"));
}

TEST_F(RewardsTest, APointWaitsForANearHeroButNotForAFarOne)
{
    EnterWithoutSearch(2, "templates/test_level");
    Put("MoneyReward", {10.5f, 0, 0});
    RunFor(2);
    Do("walk Register");
    RunFor(6);
    EXPECT_THAT(PointsOut(), SizeIs(1));

    // Crossing it is not standing on it.
    Do("walk MoneyReward");
    Do("walk HeroPoint");
    RunFor(5);
    EXPECT_THAT(PointsOut(), SizeIs(1));
    // The point is still out 5 seconds after the walk and gone at 6.5, although 6 seconds at the
    // register did not remove it.
    RunFor(1.5f);
    EXPECT_THAT(PointsOut(), IsEmpty());
    EXPECT_THAT(Drawable(), Not(IsEmpty()));
}

TEST_F(RewardsTest, AProductWaitsForRoomOnTheTrayAndIsReplaced)
{
    EnterWithoutSearch();
    TrayForProducts& tray = *Hero().TrayView->_tray;
    // Wheat is not among the products a reward gives, so anything else found on the tray later
    // came from the point.
    while (!tray.IsFull())
        tray.Add(Product::Make(Assets::Get<ProductConfig>("config/products#wheat")));
    Put("ProductReward");
    Do("walk ProductReward");
    RunFor(4);
    EXPECT_THAT(Tray(), Each("wheat"));
    EXPECT_THAT(PointsOut(), SizeIs(1));

    Do("walk HeroPoint");
    // One more slot than before makes room for a single product.
    tray.LevelUp(tray.MaxCount() + 1);
    Do("walk ProductReward");
    RunFor(4);
    EXPECT_THAT(Tray().back(), Ne("wheat"));
    EXPECT_THAT(tray.Products().back()->ViewTransform().WorldScale(), IsNear(Vec3(1), 0.01f));
    EXPECT_THAT(Scenes::FindObject("ProductReward")->FindAllInChildren<ProductView>(), SizeIs(1));
}

TEST_F(RewardsTest, TheDebugPanelForcesRewardsEvenOnTheFirstLevel)
{
    EnterWithoutSearch(1);
    RewardController::OnForceReward.Raise(nullptr);
    EXPECT_THAT(PointsOut(), IsEmpty());
    // A forced reward ignores the level, while an ordinary draw on level 1 gives nothing. The null
    // object raised before it places no point.
    RewardController::OnForceReward.Raise(Hero().Object());
    EXPECT_THAT(PointsOut(), Not(IsEmpty()));
    RewardController::OnForceMoney.Raise(250);
    EXPECT_EQ(Money(), 250);
}

} // namespace

} // namespace cafe
