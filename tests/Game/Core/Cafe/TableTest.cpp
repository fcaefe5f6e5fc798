/*
 * Checks how a table takes clients, orders and dishes, and what its bubble shows meanwhile. A stub
 * area supplies products and prices, from which the cafe builds the menu that orders are priced
 * with. The usual path is to seat a client, place an order through the cafe and serve dishes until
 * the table's order is complete. The table must be unlocked and the menu updated before the first
 * order, which the fixture's constructor sees to.
 */
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/Cafe/HallTest.h"

namespace cafe
{

namespace
{

using testing::ElementsAre;

// Serves as the cafe's source of products and prices. Both lists are public, so a test can change
// them and call UpdateMenu to see the effect.
struct Pantry final : virtual IAreaResponsibilityCafe, virtual IProductsDataHolder, virtual IPriceProductHolder, Owner
{
    const ProductDataList& ProductsData() const override { return products; }
    const std::vector<ProductPrice>& PriceReadyProducts() const override { return prices; }

    ProductDataList products;
    std::vector<ProductPrice> prices;
};

class TableTest : public HallTest
{
protected:
    TableTest()
    {
        // Bread is listed twice to show that the menu drops duplicates, and wheat is there to be
        // left out of it. Pie gets no price and so counts as 0 in every payment.
        pantry.products = {Data("wheat"), Data("bread"), Data("pie"), Data("bread")};
        pantry.prices = {{Data("wheat"), 1}, {Data("bread"), 5}};
        // The members below are initialised before this body runs, so the pantry and the table can
        // be used here. The lists are filled before UpdateMenu, which builds the menu from them.
        cafe->AddArea(pantry);
        cafe->UpdateMenu();
        table.Unlock();
        RunFor(1.1f);
    }

    // Each call makes a new client and books one more seat at the same table, so calling it twice
    // seats a group.
    SeatedClient& Seat()
    {
        auto& client = Keep<SeatedClient>();
        client.Seat = table.BookSeat(client);
        return client;
    }

    // The client keeps its own order, while CreateOrder hands the same order to the table, which
    // joins it with what others there have asked for.
    void PlaceOrder(SeatedClient& client, std::initializer_list<const char*> products)
    {
        client.OwnOrder = Share<Order>();
        for (const char* product : products)
            client.OwnOrder->AddProduct(Data(product), cafe->Menu());
        cafe->CreateOrder(table, client.OwnOrder);
    }

    // Checks that the table wants the dish before making it, then waits until the table has taken
    // it. The product is returned so that a test can see where it was put or whether it still
    // exists.
    ProductPtr Serve(const char* name)
    {
        EXPECT_TRUE(table.CanAccept(name)) << name;
        ProductPtr product = Make(name);
        Await(table.Accept(product));
        return product;
    }

    Pantry& pantry = Keep<Pantry>();
    // Indexes start at 0 while scene names start at 1, so this is the object called Table2.
    ICafeTable& table = Table(1);
};

TEST_F(TableTest, TheMenuListsEachReadyProductOnceAndKeepsItsFirstPrice)
{
    // The new list gives bread a price of 9, yet the menu answers 5, the price it learned in the
    // constructor. A later update does not overwrite a known price.
    pantry.prices = {{Data("bread"), 9}};
    cafe->UpdateMenu();
    EXPECT_EQ(cafe->Menu().ProductsData(), (ProductDataList{Data("bread"), Data("pie")}));
    EXPECT_EQ(cafe->Menu().GetProductPrice("bread"), 5);
    EXPECT_EQ(cafe->Menu().GetProductPrice("pie"), 0);
    EXPECT_EQ(cafe->GetAreaResponsibilityCafe<IZone>(), zone.Get());
}

TEST_F(TableTest, ALoneClientIsServedAndLeavesTheTableClean)
{
    EXPECT_EQ(hall->TryGetFreeTable(), &table);
    SeatedClient& client = Seat();
    EXPECT_EQ(hall->TryGetFreeTable(), nullptr);
    // The other tables are still locked, so the hall counts one table, and with its client seated
    // there is no free one.
    EXPECT_EQ(hall->GetAllTables().size(), 1u);

    PlaceOrder(client, {"bread", "bread"});
    EXPECT_FALSE(table.CanAccept("pie"));
    // A Ref is kept rather than the product, so the test can see the object disappear without
    // keeping the product alive itself.
    const Ref<SceneObject> first = Serve("bread")->ViewTransform();
    EXPECT_FALSE(client.OwnOrder->IsCompleted());
    Serve("bread");
    EXPECT_TRUE(client.OwnOrder->IsCompleted());
    // Two breads at 5 each make 10.
    EXPECT_EQ(client.OwnOrder->PaymentAmount(), 10);
    EXPECT_FALSE(table.CanAccept("bread"));
    EXPECT_THAT(actions, ElementsAre("Order"));

    table.RemoveClient(client);
    RunFrames(1);
    // The served dish goes away with the client, which leaves the table free for the next one.
    EXPECT_FALSE(first);
    EXPECT_EQ(hall->TryGetFreeTable(), &table);

    SeatedClient& next = Seat();
    PlaceOrder(next, {"pie"});
    EXPECT_EQ(table.GetOrder(), next.OwnOrder);
}

TEST_F(TableTest, AGroupSharesOneOrderAndEachDishGoesToWhoOrderedIt)
{
    SeatedClient &first = Seat(), &second = Seat();
    PlaceOrder(first, {"bread"});
    PlaceOrder(second, {"pie", "bread"});
    // The shared order costs 5 for the first bread, 0 for the pie and 5 for the second bread.
    EXPECT_EQ(table.GetOrder()->PaymentAmount(), 10);
    // Pie was ordered by the second client and lands at Food2; the first bread goes to the client
    // who asked for it first, at Food1.
    EXPECT_EQ(Serve("pie")->ViewTransform().Position(), At("Table2", "Food2").Position());
    EXPECT_EQ(Serve("bread")->ViewTransform().Position(), At("Table2", "Food1").Position());

    // Nobody who is still seated asked for the last one, yet the table said that it would take it.
    second.OwnOrder->CancelOrder();
    table.RemoveClient(first);
    EXPECT_FALSE(table.IsFree());
    Serve("bread");
    EXPECT_TRUE(table.GetOrder()->IsCompleted());
}

TEST_F(TableTest, WhatIsServedBetweenTwoOrdersIsNotAskedForAgain)
{
    for (const char* dish : {"bread", "pie", "cake"})
    {
        // A further client sits down in each round and nobody leaves. The table's order must list
        // the new dish alone, not those already served.
        PlaceOrder(Seat(), {dish});
        EXPECT_EQ(table.GetOrder()->ProductsData(), ProductDataList{Data(dish)});
        Serve(dish);
        EXPECT_TRUE(table.GetOrder()->IsCompleted());
    }
    EXPECT_THAT(actions, ElementsAre("Order", "Order", "Order"));
}

TEST_F(TableTest, TheBubbleFlashesEachChangeAndShowsAnOpenOrderToTheHero)
{
    const SceneObject& bubble = At("Table2", "Bubble");
    SeatedClient& client = Seat();
    PlaceOrder(client, {"pie", "bread", "pie"});
    RunFor(0.2f);
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_EQ(bubble.LocalScale(), Vec3(1));
    std::vector<std::string> counts;
    for (const Label* label : bubble.FindAllInChildren<Label>())
        counts.push_back(label->Text());
    // Equal dishes share one entry, in the order they were first asked for: pie, bread, pie
    // becomes two pies and one bread.
    EXPECT_THAT(counts, ElementsAre("2x", "1x"));

    // By now 0.7 seconds have passed since the order and the flash is over. From here on the
    // bubble depends on whether the hero stands at the waiter's place.
    RunFor(0.5f);
    EXPECT_FALSE(bubble.IsActive());
    StandAt(table.TableWaiterPose(), 1);
    EXPECT_TRUE(bubble.IsActive());
    StandAside(1);
    EXPECT_FALSE(bubble.IsActive());

    client.OwnOrder->CancelOrder();
    table.RemoveClient(client);
    EXPECT_TRUE(At("Table2", "Cancel").IsActive());
    // With the order cancelled there is nothing left to show, so the hero's visit must bring back
    // neither the bubble nor the cancel sign.
    StandAt(table.TableWaiterPose(), 1);
    EXPECT_FALSE(bubble.IsActive() || At("Table2", "Cancel").IsActive());
}

TEST_F(TableTest, AfterEveryChangeTheBubbleGrowsForTheHeroAndStaysWhileHeStandsThere)
{
    const SceneObject& bubble = At("Table2", "Bubble");
    // Looks at the bubble 0.15 seconds after the hero arrives, when its scale must lie between the
    // two bounds, and again when it has had time to reach full size. The bubble has to be hidden
    // beforehand, or there is no growth to see.
    const auto expectGrowing = [&] {
        StandAt(table.TableWaiterPose(), 0.15f);
        EXPECT_TRUE(bubble.IsActive());
        EXPECT_GT(bubble.LocalScale().x, 0.05f) << "has begun";
        EXPECT_LT(bubble.LocalScale().x, 0.9f) << "is growing, not popping up";
        RunFor(0.5f);
        EXPECT_EQ(bubble.LocalScale(), Vec3(1));
    };
    SeatedClient& client = Seat();
    PlaceOrder(client, {"pie", "bread", "pie"});
    RunFor(1);
    ASSERT_FALSE(bubble.IsActive());
    expectGrowing();

    Serve("bread");
    RunFor(1);
    EXPECT_TRUE(bubble.IsActive()) << "the hero still stands there";
    EXPECT_EQ(bubble.LocalScale(), Vec3(1));

    StandAside(1);
    Serve("pie");
    RunFor(1);
    EXPECT_FALSE(bubble.IsActive());
    expectGrowing();
}

TEST_F(TableTest, SeatsAndWaiterPosesCanBeReachedAndThePoseIsInTheZone)
{
    // The first table is unlocked and given time to appear before the surface is baked, so that
    // paths are searched with both tables in place.
    Table(0).Unlock();
    RunFor(1.1f);
    auto& surface = At("Floor").Add<NavSurface>();
    surface.Bake();
    const auto gapTo = [&surface](const SceneObject& target) {
        const std::vector<Vec3> way = surface.FindPath(At("Door").Position(), target.Position());
        // For an empty path, size() - 1 wraps round to the largest value and at() throws, so an
        // unreachable target fails the test.
        return glm::distance(way.at(way.size() - 1), target.Position());
    };
    for (const char* name : {"Table1", "Table2"})
    {
        const auto& view = At(name).Get<CafeTableView>();
        for (const auto& seat : view.SeatPointView)
            EXPECT_LT(gapTo(seat->SeatPoint()), 0.7f) << seat->Object().Path();
        EXPECT_LT(gapTo(*view.WaiterPose), 0.2f) << name;
        // The tiny sphere stands for the single point where the waiter stops. That point must lie
        // in the table's accept trigger, or a waiter who has arrived could not serve.
        EXPECT_EQ(std::ranges::count(Physics::OverlapSphere(view.WaiterPose->Position(), 0.01f),
                                     view.AcceptTrigger->Object().Find<Collider>()),
                  1);
    }
}

TEST_F(TableTest, ASpokenLineGoesAwayByItself)
{
    auto& view = Clone(Templates::Get<ClientBubbleView>("templates/cafe/speech_bubble"));
    auto& bubble = Keep<TriggeredBubble>(view);
    bubble.UpdateData(std::make_shared<ReplicsContainer>("Lovely!"));
    bubble.Show();
    RunFor(4.9f);
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("Lovely!"));
    // The line is still readable at 4.9 seconds and has to be gone by 5.7.
    RunFor(0.8f);
    EXPECT_FALSE(At("SpeechBubble", "Bubble").IsActive());
}

} // namespace

} // namespace cafe
