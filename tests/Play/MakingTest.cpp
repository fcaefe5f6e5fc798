/*
 * Follows goods from plot, pen, machine or delivery stand to the hero's tray and checks what
 * arrives, in what order and at what cost. The tests mostly walk and tap as a player would, and
 * StandIn waits for the tray to reach a count before they go on. The delivery tests enter a level
 * with prices of its own through EnterWithDeliveries, so that sums can be checked by hand. The
 * last test builds a level from the prop templates and runs its machines and plots together.
 */
#include "Engine/Scene/Templates.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/Cafe/Delivery/Delivery.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Support/MakersTest.h"

namespace cafe
{
namespace
{

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct MakingTest : MakersTest
{
    /// Stands in a zone until the tray holds so many products.
    void StandIn(std::string_view zone, std::size_t trayCount)
    {
        Do(fmt::format("walk {}", zone));
        // The count may be reached from below or above: 3 waits for picking, 0 for handing
        // everything over. It gives up after 20 s.
        ASSERT_TRUE(RunUntil([&] { return Tray().size() == trayCount; }, 20)) << zone;
    }

    /// Coffee beans cost 10 and 12 with the surcharge; bread 7 and 8.
    void EnterWithDeliveries(int money)
    {
        // Coffee has a price of 99 that must not be used, because its delivery price of 10 goes
        // first. Bread has no delivery price, so its plain 7 counts.
        WriteAsset("config/stand_prices.json", R"({"type": "PriceLevelData", "Data": [
            {"ProductName": "orange juice"}, {"ProductName": "bread", "ProductPrice": 7},
            {"ProductName": "coffee", "ProductPrice": 99, "ProductDeliveryPrice": 10}]})");
        WriteAsset("templates/stand_level.json", R"({"template": "templates/test_level",
            "components": {"MainGameMode": {"PriceConfig": "config/stand_prices"}},
            "overrides": {"HeroPoint": {"position": [-10, 0, 10]}, "Delivery": {"components": {"DeliveryView":
                {"deliveryProductsData": ["config/products#coffee_beans", "config/products#bread"]}}}}})");
        // Money and assets have to be written before the level is entered, as it is built from
        // them.
        StoreMoney(money);
        EnterLevel(1, "templates/stand_level");
        Do("walk Delivery/Collect");
        ASSERT_TRUE(WaitForScreen("DeliveryProductsScreen"));
    }

    // Rows count from 0 in the order of deliveryProductsData: 0 is coffee beans and 1 is bread.
    // Clicking the button directly reaches a chosen row, while a tap by name takes the first.
    static void Press(std::string_view button, int row, int times = 1)
    {
        auto& screen = dynamic_cast<Component&>(*Running::Get<IUiScreenService>().CurrentScreen());
        for (int i = 0; i < times; ++i)
            screen.Object().FindBelow("Rows")->Children()[row]->FindBelow(button)->Get<Button>().Click();
    }

    static IDeliveryController& Stand() { return Running::Get<IDeliveryController>(); }
    bool IsJoystickActive() { return State("joystickActive").AsBool(); }
};

TEST_F(MakingTest, ThePlayerBuysTheJuicerPicksOrangesAndMakesJuice)
{
    StoreMoney(500);
    EnterLevel();
    Do("walk Juicer/Unlock");
    ASSERT_TRUE(RunUntil([] { return Machine(Juicer).IsUnlocked(); }));

    StandIn("OrangePlot/Collect", 3);
    EXPECT_THAT(Tray(), Each("orange"));
    StandIn("Juicer/Accept", 0);
    StandIn("Juicer/Collect", 2);
    EXPECT_THAT(Tray(), Each("orange juice"));

    // Makes sure that the level is left in the middle of cooking. The seconds in the menu then
    // give leftover work time to show itself.
    ASSERT_TRUE(Machine(Juicer).InProcessing());
    LeaveForMenu();
    RunFor(5);
}

TEST_F(MakingTest, AMachineTakesNothingUntilItHasPoppedUp)
{
    StoreMoney(500);
    EnterLevel();
    StandIn("OrangePlot/Collect", 3);
    Do("walk Juicer/Unlock");
    SceneObject& hero = Running::Get<IMainHero>().ActorView().ViewTransform();
    // Puts the hero straight onto the trigger instead of walking him, so that he is there with his
    // oranges while the machine is still growing.
    hero.SetPosition(Machine(Juicer).View().AcceptanceTrigger->Object().Position());
    ASSERT_TRUE(RunUntil([] { return !Machine(Juicer).AcceptedProducts().empty(); }, 20));

    // One put down on a half-grown machine would have grown with it.
    const SceneObject& orange = Machine(Juicer).AcceptedProducts().front()->ViewTransform();
    // Gives a wrongly scaled orange time to grow along with the machine before its size is
    // compared with 1.
    RunFor(0.4f);
    EXPECT_NEAR(orange.LocalScale().x, 1, 0.02f);
}

TEST_F(MakingTest, ThePlayerFeedsTheHensAndGetsAnEgg)
{
    EnterChangedLevel(R"({"HeroPoint": {"position": [2, 0, 10]}})");
    UnlockFarm(GiantWheatPlot);
    UnlockFarm(HenPen);
    // Two wheat are picked, both are handed over, and one egg comes back.
    StandIn("WheatPlot/Collect", 2);
    StandIn("HenPen/Accept", 0);
    StandIn("HenPen/Collect", 1);
    EXPECT_THAT(Tray(), ElementsAre("egg"));
}

TEST_F(MakingTest, AnOrderIsPaidForOnceAndBroughtByTheVan)
{
    EnterWithDeliveries(100);
    EXPECT_FALSE(IsJoystickActive());
    Do("tap OrderButton");
    EXPECT_TRUE(WaitForScreen("DeliveryProductsScreen", 0.1f)) << "an empty order cannot be bought";

    // Taking from an empty row must leave it at 0. The six additions that follow stop at 4, the
    // most an order holds here.
    Press("RemoveButton", 1);
    Press("AddButton", 1, 6);
    EXPECT_THAT(Texts(), Contains("In your order: 4"));
    // Leaves 4 - 3 = 1 bread, and the two taps add two coffee beans from the first row.
    Press("RemoveButton", 1, 3);
    Do("tap AddButton");
    Do("tap AddButton");
    Do("tap OrderButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    // Two coffee beans at 12 and one bread at 8 come to 32, which leaves 68.
    EXPECT_EQ(Money(), 100 - 2 * 12 - 8);
    EXPECT_TRUE(IsJoystickActive());
    // Payment comes first and the goods later, so the tray is still empty.
    EXPECT_THAT(Tray(), IsEmpty());

    ASSERT_TRUE(RunUntil([this] { return Tray().size() == 3; }, 10));
    // Goods arrive in the order of the rows, though the bread was chosen first.
    EXPECT_THAT(Tray(), ElementsAre("coffee beans", "coffee beans", "bread"));
}

TEST_F(MakingTest, AnOrderBeyondThePlayersMeansStaysOpenUntilItIsClosed)
{
    // 11 coins cover the bare price of 10 but not the 12 with the surcharge, so the order must be
    // refused.
    EnterWithDeliveries(11);
    Do("tap AddButton");
    Do("tap OrderButton");
    RunFor(1);
    EXPECT_EQ(Money(), 11);

    Do("tap CloseButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    EXPECT_TRUE(IsJoystickActive());
    EXPECT_FALSE(WaitForScreen("DeliveryProductsScreen", 2)) << "the hero has to step out first";

    Do("walk HeroPoint");
    Do("walk Delivery/Collect");
    ASSERT_TRUE(WaitForScreen("DeliveryProductsScreen"));
    // Closing the form dropped the order.
    EXPECT_THAT(Texts(), Contains("In your order: 0"));
    // A touch beside the form closes it just as the button does.
    Do("touch down 20 20");
    Do("touch up 20 20");
    EXPECT_TRUE(WaitForScreen("MainGameModeScreen"));
}

TEST_F(MakingTest, ADeliveryThatLandsDuringTheDwellKeepsTheFormShut)
{
    EnterWithDeliveries(100);
    Press("AddButton", 0, 2);
    Do("tap OrderButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    // With a full tray the hero leaves the delivery on the stand.
    TrayForProducts& tray = *Running::Get<IMainHero>().GetMainHeroView().TrayView->_tray;
    // A full tray cannot take the delivery, so the goods stay on the stand.
    while (!tray.IsFull())
        tray.Add(New("orange"));
    Do("walk HeroPoint");

    auto& stand = Running::Get<DeliveryView>();
    // The box shows that the van's goods have landed while the hero is away. He is then set down
    // in the zone at once.
    ASSERT_TRUE(RunUntil([&] { return stand.Object().FindBelow("Box")->IsActive(); }));
    Running::Get<IMainHero>().GetMainHeroView().Object().SetPosition(stand.CollectTrigger->Object().Position());
    EXPECT_FALSE(WaitForScreen("DeliveryProductsScreen", 3));
    // Both coffee beans still lie on the stand, on its first two places.
    EXPECT_THAT(Points(Stand().MakedProducts()), ElementsAre("Output1", "Output2"));
}

TEST_F(MakingTest, LeavingWhileTheVanIsOnItsWayIsHarmless)
{
    EnterWithDeliveries(100);
    Do("tap AddButton");
    Do("tap OrderButton");
    ASSERT_TRUE(WaitForScreen("MainGameModeScreen"));
    LeaveForMenu();
    RunFor(5);
    EnterLevelFromHome();
    // The order belonged to the level that was left, and nothing of it reaches the new one.
    EXPECT_THAT(Stand().MakedProducts(), IsEmpty());
}

TEST_F(MakingTest, EveryMachineCooksAndEveryPlotGrows)
{
    std::string machines;
    std::string plots;
    for (const std::string& file : Assets::List("templates/props", ".json"))
    {
        const std::string path = file.substr(0, file.rfind(".json"));
        // The base templates are left out, so they do not add to the counts below.
        if (path.starts_with("templates/props/base/"))
            continue;
        const SceneObject& prop = Templates::Get(path);
        // A prop with a machine goes to the kitchen and one with a plot to the farm; one with
        // neither is left out.
        std::string* list = prop.Find<ABaseCookMachineView>()        ? &machines
                            : prop.Find<VegetableProductMakerView>() ? &plots
                                                                     : nullptr;
        if (list)
            *list += fmt::format(R"({}{{"template": "{}", "position": [0, 0, 15]}})", list->empty() ? "" : ",", path);
    }
    // The props share one position, which does no harm as they are worked directly and not walked
    // to. The box reaches from -1 up to 0, so its top is level with the ground.
    WriteAsset("templates/all_props.json", fmt::format(R"({{"template": "templates/levels/level", "overrides": {{
                                   "Kitchen": {{"children": [{}]}}, "Farm": {{"children": [{}]}}}}, "children": [{{
                                   "components": {{"BoxCollider": {{"Center": [0, -0.5, 0], "Size": [9, 1, 9]}}}}}}]}})",
                                                       machines, plots));
    EnterLevel(1, "templates/all_props");

    const auto& kitchen = Running::Get<IKitchenController>().CookingMachines();
    const auto& farm = Running::Get<IFarmController>().GetAllFarms();
    // The exact counts keep the loops below from passing on empty lists. They must be changed when
    // a machine or plot template is added or removed.
    ASSERT_EQ(kitchen.size(), 10);
    ASSERT_EQ(farm.size(), 16);
    for (const auto& machine : kitchen)
    {
        machine->Unlock();
        // One of each input of the first recipe is enough for a single round. The deliveries are
        // not awaited and finish during the run below.
        for (const auto& input : machine->View().CookingRecipes().front()->InputsProducts())
            machine->Accept(Product::Make(*input)).Detach();
    }
    for (int i = 0; i < std::ssize(farm); ++i)
    {
        UnlockFarm(i);
        // Raised before the wait, so that the plots grow at this level; more than three places
        // must be occupied in the end.
        farm[i]->_upgradeController->UpgradeLevelState(4);
    }
    // One cooking time at row 1 and two seconds more for the inputs to arrive. Fed only once, each
    // machine must end with exactly one product.
    RunFor(static_cast<float>(Assets::Get<UpgradeConfig>("config/prop_upgrades#machine").Row(1).Duration) + 2);
    for (const auto& machine : kitchen)
        EXPECT_EQ(machine->MakedProducts().size(), 1) << machine->View().Object().Name;
    for (const auto& plot : farm)
        EXPECT_GT(plot->_occupiedPoints.size(), 3) << plot->Object().Name;
}

} // namespace
} // namespace cafe
