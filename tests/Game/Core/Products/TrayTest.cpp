/*
 * Checks the carrying tray: which products it hands over, how its points and capacity change, and
 * what happens when a hand-over is interrupted. Products are loaded straight onto the hero's tray
 * and offered to a trigger zone backed by a basket that takes oranges, or to the trash can. A
 * hand-over is a task that spans several frames, so some tests change the tray between starting
 * and awaiting it. The transfer state must be on for products to move.
 */
#include "Game/Core/Cafe/HallTest.h"
#include "Game/Core/Props/TrashCan.h"
#include "Game/Pets/PetBrain.h"

namespace cafe
{

namespace
{

using testing::ElementsAre;

/// Takes oranges only.
struct Basket final : virtual IAcceptProducts, Owner
{
    const ProductList& AcceptedProducts() const override { return products; }
    bool CanAccept(std::string_view name) const override { return name == "orange"; }
    int MaxCountAcceptedProduct() const override { return 9; }
    const Event<>& OnAccepterChangeValue() const override { return changed; }
    // The product leaves its parent at once but joins the list after the pause, so for a while it
    // is on neither side. The event is raised last, so listeners find the product already counted.
    Task<> Accept(ProductPtr product) override
    {
        product->ViewTransform().SetParent(nullptr);
        co_await Delay(AcceptPause);
        products.push_back(product);
        changed.Raise();
    }

    ProductList products;
    Event<> changed;
};

class TrayTest : public HallTest
{
protected:
    TrayTest()
    {
        zone.SetProductAccepter(basket);
        tray.onEmpty.Subscribe(*this, [this] { ++emptied; });
        tray.SetCanTransferState(true);
    }

    void Load(std::initializer_list<const char*> products)
    {
        for (const char* product : products)
            tray.Add(Make(product));
    }

    // Reads the parent's name for each product, so each one must be attached to a tray point when
    // this is called.
    std::vector<std::string> Carried() const
    {
        std::vector<std::string> carried;
        for (const ProductPtr& product : tray.Products())
            carried.push_back(product->ProductName() + " on " + product->ViewTransform().Parent()->Name);
        return carried;
    }

    TrayForProducts& tray = Keep<TrayForProducts>(*Hero().TrayView, 3);
    Basket& basket = Keep<Basket>();
    ProductAcceptTrigger& zone = Clone(Templates::Get<ProductAcceptTrigger>("templates/cafe/accept_zone"));
    int emptied = 0;
};

TEST_F(TrayTest, HandsOverOnlyWhatIsWantedAndReusesThePoint)
{
    Load({"egg", "orange", "milk"});
    EXPECT_TRUE(tray.IsFull());
    Await(tray.TryTransferProductTo(zone));
    EXPECT_EQ(TextAt("Tray", "Count"), "2/3");
    EXPECT_EQ(zone.Object().FindBelow("Current")->Get<Label>().Text(), "1");

    Load({"corn"});
    // The orange leaves Point2 free. Corn takes that point but goes to the end of the list, so
    // list order and point order differ.
    EXPECT_THAT(Carried(), ElementsAre("egg on Point1", "milk on Point3", "corn on Point2"));
    EXPECT_EQ(emptied, 0);
}

TEST_F(TrayTest, LeavingStopsAfterTheCurrentProductAndAnEmptyTrayHides)
{
    Load({"orange", "orange", "orange"});
    Task<> handOver = tray.TryTransferProductTo(zone);
    // The flag is lowered with the first orange already on its way. That one is still delivered
    // and the other two stay, which leaves 2.
    tray.SetCanTransferState(false);
    Await(std::move(handOver));
    EXPECT_EQ(tray.Products().size(), 2u);

    tray.SetCanTransferState(true);
    Await(tray.TryTransferProductTo(zone));
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(At("Tray").IsActive());
}

TEST_F(TrayTest, AnUpgradeDuringAHandOverTakesNothingBack)
{
    Load({"orange", "egg", "orange"});
    Task<> handOver = tray.TryTransferProductTo(zone);
    // The upgrade comes while the first orange is in transit. It must neither put that orange back
    // on the tray nor keep the second from following.
    tray.LevelUp(5);
    Await(std::move(handOver));
    EXPECT_THAT(Carried(), ElementsAre("egg on Point1"));
    EXPECT_EQ(basket.products.size(), 2u);
}

TEST_F(TrayTest, CapacityFollowsUpgradesAndThePet)
{
    auto& pet = SceneObject::Create("Pet").Add<PetBrain>();
    pet._positionss = {SceneObject::Create("Back1"), SceneObject::Create("Back2")};
    tray.AddPetTray(&pet);
    tray.LevelUp(2);
    // The pet's two positions add to the tray's own 3 points here and to its own 4 at level 4,
    // which gives 5 and then 6.
    EXPECT_EQ(tray.MaxCount(), 5);
    tray.LevelUp(4);
    EXPECT_EQ(tray.MaxCount(), 6);

    Load({"egg", "milk", "corn", "pie", "cake", "apple"});
    const Ref<SceneObject> lost = tray.Products().back()->ViewTransform();
    // Without the pet, 4 of the 6 places remain. The last two products, cake and apple, are lost,
    // and the others keep their points.
    tray.RemovePetTray(pet);
    RunFor(0.1f);
    EXPECT_FALSE(lost);
    EXPECT_THAT(Carried(), ElementsAre("egg on Point1", "milk on Point2", "corn on Point3", "pie on Point4"));
    // The capacity stops at 12, however high the level.
    tray.LevelUp(100);
    EXPECT_EQ(tray.MaxCount(), 12);
}

TEST_F(TrayTest, TheTrashCanTurnsFiveProductsIntoMoneyForThePig)
{
    auto& view = At("TrashCan").Get<TrashCanView>();
    Keep<TrashCan>(view).Start();
    Keep<MoneyPigController>(Hero(), *money);
    tray.LevelUp(10);
    Load({"egg", "egg", "egg", "egg", "egg", "pie", "pie", "pie", "pie", "pie"});

    // The can holds five, so ten products need two rounds. Its text is hidden while it is full,
    // and after 5.1 seconds the count is back at 0 for the second round.
    for (const std::size_t left : {5, 0})
    {
        Await(tray.TryTransferProductTo(view.AcceptTrigger));
        EXPECT_EQ(tray.Products().size(), left);
        EXPECT_FALSE(view.Capacitytext->Object().IsActive());
        RunFor(5.1f);
        EXPECT_EQ(view.Capacitytext->Text(), "0 / 5");
    }
    EXPECT_TRUE(Scenes::FindAll<ProductView>().empty());

    // The first visit collects all the money and the second adds nothing, so the balance reads 5
    // both times. Stepping aside in between makes the second one a new visit.
    for (int visit = 0; visit < 2; ++visit)
    {
        StandAt(*view.SwineAnim, 2);
        StandAside();
        EXPECT_EQ(Balance(), 5);
    }
}

TEST_F(TrayTest, TheDatabaseFindsProductsByTheirExactName)
{
    const auto& database = Assets::Get<ProductDatabase>("config/product_database");
    // The lookup uses the product name with its space, not the underscored name that Data takes.
    // It also respects case, so "Orange" finds nothing and leaves a line in the log.
    EXPECT_EQ(database.GetProductData("orange juice"), &Data("orange_juice"));
    EXPECT_EQ(database.GetProductData("Orange"), nullptr);
    EXPECT_EQ(Lines().back(), "Orange don`t found!!!");
}

} // namespace

} // namespace cafe
