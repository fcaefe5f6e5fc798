/*
 * Checks a cooking machine in a running level, from the ingredients handed to it up to the
 * finished dishes on its output points. Each test enters a level, some with a JSON patch for the
 * Juicer's recipes or points, and the machine tests then unlock the Juicer and let game time pass.
 * Ingredients from Give are still on their way when the call returns, so the time run between two
 * checks decides which state is seen.
 */
#include "Game/Core/Cafe/Cafe.h"
#include "Game/PriceLevelData.h"
#include "Game/UI/ProductOrderUI.h"
#include "Support/MakersTest.h"

namespace cafe
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct KitchenTest : MakersTest
{
    // Lets 1.1 seconds pass after the unlock, so callers get a machine that is ready to be given
    // ingredients. The level must have been entered before.
    ICookingMachine& Unlocked(int index)
    {
        Machine(index).Unlock();
        RunFor(1.1f);
        return Machine(index);
    }

    // The cast is to a reference, so a Juicer with another kind of view throws std::bad_cast
    // instead of giving a false reading.
    static float Jug() { return dynamic_cast<JuicingMachineView&>(Machine(Juicer).View()).MachineValue(); }
};

constexpr std::string_view JuicerWithTwoRecipes = R"({"Juicer": {"components": {"JuicingMachineView": {
    "_inputPoints": ["Input1", "Input2", "Input3", "Input4"],
    "_cookingRecipes": [
        {"type": "CookingRecipeData", "_outputProduct": "config/products#cake",
         "_inputProducts": ["config/products#egg", "config/products#milk", "config/products#egg"]},
        {"type": "CookingRecipeData", "_outputProduct": "config/products#milkshake",
         "_inputProducts": ["config/products#milk"]}]}}}})";

TEST_F(KitchenTest, CooksTheFirstRecipeThatHasAllItsIngredients)
{
    EnterChangedLevel(JuicerWithTwoRecipes);
    ICookingMachine& machine = Unlocked(Juicer);
    EXPECT_FALSE(machine.CanAccept("orange"));
    EXPECT_EQ(machine.View().BubbleView->Object().FindAllInChildren<ProductOrderUI>().size(), 2) << "milk shows once";

    // Two eggs satisfy neither recipe: the cake lacks its milk and the milkshake needs nothing but
    // milk. The machine must therefore stay idle.
    Give(machine, {"egg", "egg"});
    RunFor(1);
    EXPECT_FALSE(machine.InProcessing());
    EXPECT_EQ(Jug(), 50);

    // Two eggs and two milks fill the four input points. The first milk would do for either
    // recipe, but the cake is listed first and takes it with both eggs; the second milk is left
    // for the milkshake.
    Give(machine, {"milk", "milk"});
    EXPECT_FALSE(machine.CanAccept("milk")) << "what is still in the air counts";
    RunFor(4.5f);
    EXPECT_THAT(machine.MakedProducts(), IsEmpty());
    RunFor(4.5f);
    EXPECT_THAT(Names(machine.MakedProducts()), ElementsAre("cake", "milkshake"));
    EXPECT_EQ(Jug(), 100);
}

TEST_F(KitchenTest, OnlyTheFirstDishOfAnUnlockedMachineIsOfferedButAllArePriced)
{
    EnterChangedLevel(JuicerWithTwoRecipes);
    const IKitchen& kitchen = Running::Get<IKitchen>();
    EXPECT_THAT(kitchen.ProductsData(), IsEmpty());

    Unlocked(Juicer);
    ASSERT_EQ(kitchen.ProductsData().size(), 1);
    EXPECT_EQ(kitchen.ProductsData()[0]->ProductName(), "cake");

    const auto& table = Running::Get<PriceLevelData>().Data;
    const auto cake = *std::ranges::find(table, "cake", &ProductsDataElement::ProductName);
    // The milkshake is not offered yet, but it already has a price entry, and that entry carries
    // the cake's price.
    const auto& prices = kitchen.PriceReadyProducts();
    ASSERT_EQ(prices.size(), 4);
    EXPECT_EQ(prices[1].Product->ProductName(), "milkshake");
    EXPECT_EQ(prices[1].Price, cake.ProductPrice);
    EXPECT_EQ(Machine(Juicer).View().PriceReadyProduct, cake.ProductDeliveryPrice);
}

TEST_F(KitchenTest, AFullMachineStopsAndEachTakeStartsItAgainOnTheFreedPoint)
{
    EnterChangedLevel(
        R"({"Juicer": {"components": {"JuicingMachineView": {"_outputPoints": ["Output1", "Output2"]}}}})");
    ICookingMachine& machine = Unlocked(Juicer);
    machine.View()._upgradeController->UpgradeLevelState(4);
    EXPECT_FALSE(machine.TryTake());

    // Three oranges meet two output points, so the third has to wait until a dish is taken.
    Give(machine, {"orange", "orange", "orange"});
    RunFor(5);
    EXPECT_THAT(Points(machine.MakedProducts()), ElementsAre("Output1", "Output2"));
    EXPECT_FALSE(machine.InProcessing());

    // Taking the first juice frees Output1 and restarts the machine within the same call. The new
    // juice goes to Output1 but to the end of the list, hence the order Output2, Output1.
    machine.TryTake()->Dispose();
    EXPECT_TRUE(machine.InProcessing());
    RunFor(1.2f);
    EXPECT_THAT(Points(machine.MakedProducts()), ElementsAre("Output2", "Output1"));
}

TEST_F(KitchenTest, AnIngredientCookedBeforeItLandsTakesNoInputPoint)
{
    EnterLevel();
    ICookingMachine& machine = Unlocked(Juicer);
    Give(machine, {"orange"});
    // Cooking is started by hand while the orange is still in the air. One orange must give
    // exactly one juice, even though it lands after it was used.
    machine.StartMake().Detach();
    RunFor(5);
    EXPECT_EQ(machine.MakedProducts().size(), 1);
    EXPECT_EQ(Jug(), 100);
}

TEST_F(KitchenTest, TheIngredientsAreUsedUpBeforeTheDishIsMade)
{
    EnterLevel();
    ICookingMachine& machine = Unlocked(Juicer);
    std::vector<int> objectsAtEachChange;
    Lifetime watch;
    // Counting inside the callback catches the state at the moment of each change; a count after
    // RunFor would show just the end result.
    machine.OnAccepterChangeValue().Subscribe(watch, [&] { objectsAtEachChange.push_back(Scenes::ObjectCount()); });
    Give(machine, {"orange"});
    RunFor(5);

    ASSERT_EQ(objectsAtEachChange.size(), 2) << "one when the orange lands, one when it goes into the juice";
    EXPECT_EQ(objectsAtEachChange[1], objectsAtEachChange[0]) << "the juice was made before the orange was used up";
    EXPECT_EQ(machine.MakedProducts().size(), 1);
}

TEST_F(KitchenTest, TheCafeListsItsFiveAreasInOrder)
{
    EnterLevel();
    std::vector<std::string> areas;
    for (const auto& area : Running::Get<ICafe>().AreaResponsibilities())
        areas.push_back(OwnerOf(*area).ClassName());
    EXPECT_THAT(areas, ElementsAre("Kitchen", "CafeHall", "Farm", "Delivary", "Zone"));
}

} // namespace
} // namespace cafe
