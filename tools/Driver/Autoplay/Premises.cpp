/*
 * Gathers the loaded level's zones, makers and tables into plain lists, and answers questions
 * about money, orders and prices from them. The constructor fills the lists once through the three
 * `Find` methods; counts, prices and open zones are read live at each call. Locked things are
 * therefore in the lists from the start, and callers have to test a zone with `IsOpen` before they
 * count on it.
 */
#include "Driver/Autoplay/Premises.h"

#include "Driver/Running.h"
#include "Engine/Navigation/NavSurface.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/Cafe/Delivery/Delivery.h"
#include "Game/Core/Cafe/Farm/Farm.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Props/TrashCan.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Triggers/ProductTriggers.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe::Autoplay
{
namespace
{

Source SourceAt(const ProductCollectTrigger& zone)
{
    // The first product stands for the whole source, so the maker must have at least one.
    return {zone.Maker()->MakedProductsData().front()->ProductName(), zone.Maker(), zone.Object().Get<Collider>()};
}

Works WorksAt(const ProductCollectTrigger& output, const ProductAcceptTrigger& input, int inputsPerProduct)
{
    return {SourceAt(output), input.ProductAccepter(), input.Object().Get<Collider>(), inputsPerProduct};
}

} // namespace

bool IsOpen(const Ref<Collider>& zone)
{
    return zone && zone->IsRunning();
}

int Table::Wants(std::string_view dish) const
{
    // No order, or one that is no longer open, counts as wanting nothing.
    const OrderPtr& order = table->GetOrder();
    return order && order->IsOpen() ? CountNamed(order->ProductsData(), dish) : 0;
}

// The members are initialised in the order of their declaration, so `hero` has to stay declared
// before `tray`, which is read from it. A level must be loaded, as the hero and the hall are used
// right here.
Premises::Premises()
    : level(Running::Get<ILevelController>().CurrentLevel().Value()), hero(Running::Get<IMainHero>().GetMainHeroView()),
      tray(hero->TrayView->_tray), hall(Scenes::Find<CafeHallControllerView>()),
      cashRegister(Running::Get<ICafeHall>().GetCashRegisterController()), trashCan(Scenes::Find<TrashCanView>()),
      gate(Scenes::Find<NextLevelTrigger>()), unlocks(Running::Get<IUnlockObjectHander>()),
      _money(Running::Get<IMoneyService>())
{
    for (const auto& view : hall->cafeTableViews)
        tables.push_back({view->AcceptTrigger->Table(), view->AcceptTrigger->Object().Get<Collider>()});
    FindFarm();
    FindKitchen();
    FindDelivery();
}

void Premises::FindFarm()
{
    for (const auto& view : Running::Get<IFarmController>().GetAllFarms())
    {
        // Only a pen has to be fed; whatever else the farm lists is taken for a plot, which needs
        // no accepting zone.
        if (const auto pen = view.As<AnimalsProductMaker>())
            pens.push_back(WorksAt(*pen->CollectTrigger, *pen->_acceptor, AnimalsProductMaker::FeedPerProduct));
        else
            plots.push_back(SourceAt(*view->CollectTrigger));
    }
}

void Premises::FindKitchen()
{
    for (const auto& machine : Running::Get<IKitchenController>().CookingMachines())
    {
        const ABaseCookMachineView& view = machine->View();
        // `Stock` divides by this number: with two inputs per product, five loaded ones count as
        // two products.
        const int inputs = static_cast<int>(view.CookingRecipes().front()->InputsProducts().size());
        machines.push_back(WorksAt(*view.CollectTrigger, *view.AcceptanceTrigger, inputs));
    }
}

void Premises::FindDelivery()
{
    const DeliveryView& view = *Scenes::Find<DeliveryView>();
    delivery = view.CollectTrigger->Maker().As<DeliveryController>();
    // `SourceAt` needs a first product, so without any the stand stays empty, and users of `stand`
    // have to allow for that.
    if (!view.ProductsData().empty())
        stand = SourceAt(*view.CollectTrigger);
}

int Premises::Money() const
{
    return _money.CurrentMoney().Value();
}

int Premises::Carried() const
{
    return static_cast<int>(tray->Products().size());
}

int Premises::Carried(std::string_view product) const
{
    return CountNamed(tray->Products(), product);
}

int Premises::TrayRoom() const
{
    return tray->MaxCount() - Carried();
}

int Premises::Ordered(std::string_view dish) const
{
    int count = 0;
    for (const Table& table : tables)
        count += table.Wants(dish);
    return count;
}

bool Premises::IsInBusiness() const
{
    return std::ranges::any_of(tables, IsOpen, &Table::serveZone) &&
           std::ranges::any_of(machines, IsOpen, &Works::acceptZone);
}

int Premises::LeftToPay() const
{
    // With a gate at 500, two locked things at 100 and 50 and one unlocked at 80, the answer is
    // 650. It falls with every unlock, and the upgrades are weighed against it.
    int total = hall->priceConfig->NextLevelPriceAt(level);
    for (const auto& unlockable : unlocks->Unblockables())
        total += unlockable->IsUnlocked() ? 0 : unlockable->GetUnlockData().CurrentPrice();
    return total;
}

int Premises::DeliveryPrice() const
{
    for (const Works& works : machines)
    {
        const ABaseCookMachineView& view = works.maker.As<ICookingMachine>()->View();
        // The test for the stand has to come first, as the last one reads its product. Only a
        // machine's first input is compared.
        if (!stand || !IsOpen(works.acceptZone) || view.FirstInput().ProductName() != stand->product)
            continue;
        const float surcharge = stand->collectZone->Object().FindInParents<DeliveryView>()->CoeffAdditionalPrice;
        // The fraction is cut off: a dish priced at 15 with a surcharge of 0.5 gives 22.
        return static_cast<int>(static_cast<float>(view.PriceReadyProduct) * (1 + surcharge));
    }
    return 0;
}

float Premises::TimeTo(const Collider& zone) const
{
    // This is an estimate for comparing errands: the path comes from the navigation mesh, which
    // knows no barriers, while the walk itself follows the floor plan. A path of fewer than two
    // points counts as 0 seconds.
    const std::vector<Vec3> way = NavSurface::Current()->FindPath(hero->Object().Position(), zone.Object().Position());
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i)
        length += glm::distance(way[i - 1], way[i]);
    return length / hero->MovementSpeed;
}

} // namespace cafe::Autoplay
