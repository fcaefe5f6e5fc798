/*
 * Enters each shipped level and checks its products, layout and walkable ways for mistakes that
 * would leave it impossible to finish. A single parameterised test runs the checks one after
 * another on the same loaded level. Reaches answers their questions about walking, and Stops gives
 * two of them the points between which carriers move. The order of purchases is checked last,
 * because it takes barriers down and adds a navigation surface to the scene that the other checks
 * read.
 */
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/Cafe/Delivery/DeliveryView.h"
#include "Game/Core/Cafe/Farm/ProductMakerViews.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Kitchen/CookMachineViews.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/Cafe/Zones/Zone.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Support/LevelTest.h"

#include <set>

namespace cafe
{

namespace
{

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr int LevelCount = 10;
constexpr int FirstLevelWithStaff = 2;
constexpr int FirstLevelWithDelivery = 4;
constexpr int SeatsForTheWaiterReward = 6;

// The nearest that anybody has to get to a floor point, and what a client may lack to a chair.
constexpr float Arrived = 0.3f;
// Looser than Arrived, because a path to a chair may end beside it.
constexpr float ArrivedAtSeat = 0.5f;
constexpr float CarrierRadius = 0.4f;

// Leaves out the height, so a marker above the floor measures like one on it: from (0, 5, 0) to
// (3, 0, 4) is 5.
float GroundDistance(Vec3 from, Vec3 to)
{
    return glm::length(Vec2(to.x - from.x, to.z - from.z));
}

bool Reaches(const NavSurface& surface, Vec3 from, Vec3 to, float within = Arrived)
{
    const std::vector<Vec3> path = surface.FindPath(from, to);
    // A path that stops short of its target is not enough, so its last point is measured too.
    return !path.empty() && GroundDistance(path.back(), to) <= within;
}

template <class T> Vec3 PlaceOf(const T& component)
{
    return component.Object().Position();
}

// Throws instead of recording a failure, because the callers need an object to go on with. None
// and several are both errors.
template <class T> T& TheOnly()
{
    const std::vector<T*> all = Scenes::FindAll<T>();
    if (all.size() != 1)
        throw std::runtime_error(fmt::format("The level has {} of {}", all.size(), TypeName<T>()));
    return *all.front();
}

SceneObject& Named(std::string_view name)
{
    SceneObject* object = Scenes::FindObject(name);
    if (!object)
        throw std::runtime_error(fmt::format("The level has no {}", name));
    return *object;
}

/// Holds each shipped level to the rules that keep it winnable. Clients wait for ever and machines never give an
/// ingredient back, so breaking one of them strands the player.
class ShippedLevel : public LevelTest, public testing::WithParamInterface<int>
{
protected:
    static int Number() { return GetParam(); }

    void CheckNumbering()
    {
        for (const auto* area : Scenes::FindAll<AUnlockableAreaView>())
            EXPECT_EQ(area->Level, Number()) << area->Object().Name << " would use another level's records and prices";
    }

    void CheckMachines()
    {
        // Kept across all the machines, so that no two recipes in the level make the same dish.
        std::set<std::string> dishes;
        for (const auto* machine : Scenes::FindAll<ABaseCookMachineView>())
        {
            SCOPED_TRACE(machine->Object().Name);
            for (const auto& recipe : machine->CookingRecipes())
            {
                const ProductDataList& inputs = recipe->InputsProducts();
                // Counts the inputs that share the first one's name: two eggs are 2 of 2 and pass,
                // an egg and milk are 1 of 2 and fail.
                EXPECT_EQ(CountNamed(inputs, machine->FirstInput().ProductName()), std::ssize(inputs))
                    << "a second kind of ingredient lets the machine be jammed";
                // The machine has to hold all the ingredients of a recipe at once, or it could
                // never start.
                EXPECT_GE(machine->MaxNumberOfInputProducts(), std::ssize(inputs));
                EXPECT_TRUE(recipe->OutputProduct().ReadyToEat());
                EXPECT_TRUE(dishes.insert(recipe->OutputProduct().ProductName()).second) << "another machine makes it";
            }
        }
    }

    void CheckFarm()
    {
        for (const auto* source : Scenes::FindAll<ABaseProductMakerView>())
            EXPECT_FALSE(source->productConfig->ReadyToEat()) << source->Object().Name;
        // A pen that holds less than the feed for one product would never give any.
        for (const auto* pen : Scenes::FindAll<AnimalsProductMaker>())
            EXPECT_GE(pen->MaxCountAcceptedProduct(), AnimalsProductMaker::FeedPerProduct) << pen->Object().Name;

        std::set<std::string> names;
        for (const auto* zone : Scenes::FindAll<ProductCollectTrigger>())
            EXPECT_TRUE(names.insert(zone->Object().Name).second) << zone->Object().Path() << " shares its name";
    }

    void CheckDelivery()
    {
        const auto& stand = TheOnly<DeliveryView>();
        // In the earlier levels the stand is still in the scene, but it has to be empty and away
        // from any walkable ground.
        if (Number() < FirstLevelWithDelivery)
        {
            EXPECT_THAT(stand.ProductsData(), IsEmpty());
            EXPECT_EQ(stand.MaxCount(), 0);
            EXPECT_FALSE(NavSurface::Current()->NearestPoint(PlaceOf(stand)));
            return;
        }
        EXPECT_EQ(stand._level, Number());
        // The stand has to hold the capacity of each upgrade row, not just of the first.
        for (const UpgradeLevel& row : stand.GetUpgradeConfig().upgradeLevels)
            EXPECT_GE(stand.MaxCount(), row.Capacity);
        EXPECT_FALSE(stand.ProductsData().empty());
        for (const auto& product : stand.ProductsData())
        {
            // An ingredient costs what the machine that takes it asks.
            const auto prices = [&product](const ABaseCookMachineView* machine) {
                // Compares addresses, so the machine has to take the very same product asset and
                // not just one of the same name.
                return &machine->FirstInput() == product.Get() && machine->PriceReadyProduct > 0;
            };
            EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<ABaseCookMachineView>(), prices)) << product->ProductName();
            EXPECT_FALSE(product->ReadyToEat());
        }
    }

    void CheckHall()
    {
        const auto& hall = TheOnly<CafeHallControllerView>();
        const auto& staff = TheOnly<StaffAIControllerView>();
        EXPECT_GE(hall.cashRegisterView->QueuePoints.size(), 2u);

        int seats = 0;
        for (const auto& table : hall.cafeTableViews)
        {
            SCOPED_TRACE(table->Object().Name);
            seats += static_cast<int>(table->SeatPointView.size());
            const float radius = table->AcceptTrigger->Object().Get<SphereCollider>().Radius;
            const Vec3 middle = PlaceOf(*table->AcceptTrigger);
            // The waiter stands inside the table's trigger, while staff appear clear of it by
            // their own radius. With a trigger of 1.5, the pose has to be nearer than 1.5 and the
            // spawn point farther than 1.9.
            EXPECT_LT(GroundDistance(table->WaiterPose->Position(), middle), radius);
            EXPECT_GT(GroundDistance(staff.SpawnPoint->Position(), middle), radius + CarrierRadius);
        }
        // The first level needs just one seat; from the second on there have to be six.
        EXPECT_GE(seats, Number() >= FirstLevelWithStaff ? SeatsForTheWaiterReward : 1);

        EXPECT_TRUE(Physics::IsTagNear("Floor_hall", staff.DefaultCafeState->Position(), 0.1f));
        EXPECT_TRUE(Physics::IsTagNear("Floor", HeroPosition(), 0.5f));
        EXPECT_TRUE(Physics::IsTagNear("Exit", Named("Door").Position(), 1));
        EXPECT_FALSE(Physics::IsTagNear("Exit", staff.SpawnHaterPoint->Position(), 2));
        for (const auto* prop : Scenes::FindAll<BaseUnlockableView>())
        {
            for (const auto* collider : prop->Object().FindAllInChildren<Collider>())
            {
                // A trigger passes whatever its tag is; a solid collider has to carry one of these
                // tags itself.
                EXPECT_THAT(collider->IsTrigger ? "InteractObject" : collider->Object().Tag,
                            testing::AnyOf("InteractObject", "Floor", "Floor_hall"))
                    << collider->Object().Path();
            }
        }
    }

    /// Where carriers come and go.
    static std::vector<SceneObject*> Stops()
    {
        const auto& staff = TheOnly<StaffAIControllerView>();
        std::vector<SceneObject*> stops{staff.SpawnPoint.Get(), staff.SpawnSequrotyPoint.Get(), &Named("Cashier")};
        for (const auto* machine : Scenes::FindAll<ABaseCookMachineView>())
            stops.insert(stops.end(), {&machine->AcceptanceTrigger->Object(), &machine->CollectTrigger->Object()});
        for (const auto* source : Scenes::FindAll<ABaseProductMakerView>())
            stops.push_back(&source->CollectTrigger->Object());
        for (const auto* pen : Scenes::FindAll<AnimalsProductMaker>())
            stops.push_back(&pen->_acceptor->Object());
        for (const auto* table : Scenes::FindAll<CafeTableView>())
            stops.push_back(table->WaiterPose.Get());
        // Before this level the stand is off the walkable ground, so no path could lead to it.
        if (Number() >= FirstLevelWithDelivery)
            stops.push_back(&TheOnly<DeliveryView>().CollectTrigger->Object());
        return stops;
    }

    void CheckWays()
    {
        const auto& staff = TheOnly<StaffAIControllerView>();
        const auto& till = *TheOnly<CafeHallControllerView>().cashRegisterView;
        // Adds the places of clients and staff to the carriers' stops; the hero has to be able to
        // walk to each of them.
        std::vector<SceneObject*> points = Stops();
        points.insert(points.end(),
                      {&Named("ClientSpawn"), &Named("Exit"), staff.SpawnHaterPoint.Get(), staff.DefaultCafeState.Get(),
                       staff.ExitDoorPosition.Get(), till.VipPaymentPoint.Get()});
        for (const auto& point : till.QueuePoints)
            points.push_back(point.Get());

        const NavSurface& surface = *NavSurface::Current();
        for (const SceneObject* point : points)
            EXPECT_TRUE(Reaches(surface, HeroPosition(), point->Position())) << point->Path();
        for (const auto* seat : Scenes::FindAll<TableSeatPointView>())
        {
            EXPECT_TRUE(Reaches(surface, HeroPosition(), seat->SeatPoint().Position(), ArrivedAtSeat))
                << seat->Object().Path();
        }
    }

    /// Carriers hand over to any zone they cross.
    void CheckTheTrashCanIsOffTheRoutes()
    {
        const Collider* trash = Named("TrashZone").Find<Collider>();
        const auto crosses = [trash](Vec3 from, Vec3 to) {
            // Samples lie no farther apart than a carrier's radius: a stretch of 1.0 gives 1 + 2 =
            // 3 steps, so four points a third apart. The extra 1 also avoids dividing by zero when
            // both ends are the same.
            const int steps = 1 + static_cast<int>(glm::distance(from, to) / CarrierRadius);
            for (int step = 0; step <= steps; ++step)
            {
                const Vec3 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
                // The cheap distance comes first, so physics is asked only near the can.
                // testing::Value turns the matcher into a plain bool without recording a failure.
                if (GroundDistance(point, PlaceOf(*trash)) < 2 &&
                    testing::Value(Physics::OverlapSphere(point + Axis::Up, CarrierRadius), Contains(trash)))
                    return true;
            }
            return false;
        };

        const std::vector<SceneObject*> stops = Stops();
        for (auto from = stops.begin(); from != stops.end(); ++from)
        {
            // Stops before `from`, so each pair is tried once, in one direction.
            for (auto to = stops.begin(); to != from; ++to)
            {
                const auto path = NavSurface::Current()->FindPath((*from)->Position(), (*to)->Position());
                // Hands each two neighbouring points of the path to `crosses`, and reaching the
                // end means that no stretch does. An empty path passes here; CheckWays is what
                // tests that the stops can be reached.
                EXPECT_TRUE(std::ranges::adjacent_find(path, crosses) == path.end())
                    << (*from)->Path() << " to " << (*to)->Path();
            }
        }
    }

    /// Goes through the purchases as a player does, behind the barriers that still stand.
    void CheckTheOrderOfPurchases()
    {
        const auto& order = TheOnly<UnlockObjectHandleView>();
        // A surface of this check's own, which is baked again whenever a barrier goes, while the
        // level's own stays as it was.
        auto& surface = SceneObject::Create("Ways", &NavSurface::Current()->Object()).Add<NavSurface>();
        surface.SetEnabled(false);
        surface.Size = Named("Navigation").Get<NavSurface>().Size;
        surface.Bake(true);
        // Holds the surface by reference, so each answer follows the latest bake.
        const auto isOpen = [&](Vec3 place) { return Reaches(surface, HeroPosition(), place); };

        std::vector<BaseUnlockableView*> owned;
        std::set<const IProductData*> ingredients;
        bool hasFeed = false;
        // Records a purchase and what it brings: a source adds its ingredient, and a zone opens
        // the ground behind it.
        const auto acquire = [&](BaseUnlockableView& view) {
            owned.push_back(&view);
            if (const auto* source = dynamic_cast<ABaseProductMakerView*>(&view))
                ingredients.insert(source->productConfig.Get());
            hasFeed = hasFeed || dynamic_cast<VegetableProductMakerView*>(&view);
            if (dynamic_cast<ABaseZoneView*>(&view))
            {
                const Vec3 behind = view.Object().ToWorld(Axis::Forward);
                // Has to come before the barrier goes, while the place one step behind it should
                // still be out of reach.
                EXPECT_FALSE(isOpen(behind)) << "there is a way round " << view.Object().Name;
                view.Object().FindBelow("Barrier")->SetActive(false);
                // Until this bake, isOpen would still answer as if the barrier stood.
                surface.Bake(true);
            }
        };

        for (const auto& view : order.UnlockedInStart)
        {
            acquire(*view);
            EXPECT_TRUE(isOpen(view->Object().FindBelow("Collect")->Position())) << view->Object().Name;
        }
        EXPECT_TRUE(hasFeed) << "a player without money has nothing to pick";
        for (const char* place : {"TrashZone", "StartMoney", "Cashier", "NextLevel"})
            EXPECT_TRUE(isOpen(Named(place).Position())) << place;
        for (const char* name : {"HeroDesk", "PropsDesk", "Wardrobe"})
        {
            // A level may lack a desk, but one that is there has to be within reach from the
            // start.
            const SceneObject* desk = Scenes::FindObject(name);
            EXPECT_TRUE(!desk || isOpen(desk->FindBelow("Pad")->Position())) << name;
        }

        const auto& stand = TheOnly<DeliveryView>();
        for (const StepUnlock& step : order.UnlockSteps)
        {
            // Asked again at each step, because a zone bought earlier may have opened the way to
            // the stand. Only its first product is counted as available.
            if (!stand.ProductsData().empty() && isOpen(PlaceOf(*stand.CollectTrigger)))
                ingredients.insert(stand.ProductsData().front().Get());
            // Checks all the purchases of a step before any of them is acquired, so they may not
            // rely on each other: a machine fails if the source of its ingredient belongs to the
            // same step.
            for (const auto& view : step.UnlockableVies)
            {
                SCOPED_TRACE(view->Object().Name);
                EXPECT_TRUE(isOpen(view->GetUnlockTrigger().ViewTransform().Position()));
                if (const auto machine = view.As<ABaseCookMachineView>())
                    EXPECT_TRUE(ingredients.contains(&machine->FirstInput())) << "its ingredient comes later";
            }
            for (const auto& view : step.UnlockableVies)
                acquire(*view);
        }
        // Compares with repeats counted, so an object that no step unlocks fails, and so does one
        // that is unlocked twice.
        EXPECT_THAT(owned, UnorderedElementsAreArray(Scenes::FindAll<BaseUnlockableView>()));
    }
};

TEST_P(ShippedLevel, CanAlwaysBeWon)
{
    EnterLevel(Number(), "");
    CheckNumbering();
    CheckMachines();
    CheckFarm();
    CheckDelivery();
    CheckHall();
    CheckWays();
    CheckTheTrashCanIsOffTheRoutes();
    CheckTheOrderOfPurchases();
}

// Range leaves out its end, hence the + 1: the levels run from 1 to 10, and each test is named
// after its number.
INSTANTIATE_TEST_SUITE_P(Normal, ShippedLevel, testing::Range(1, LevelCount + 1), testing::PrintToStringParamName());

} // namespace

} // namespace cafe
