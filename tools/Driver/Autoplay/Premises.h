#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Products/Carrying.h"

namespace cafe
{
class DeliveryController;
class IMoneyService;
class IUnlockObjectHander;
class MainHeroView;
class NextLevelTrigger;
class TrashCanView;
class TrayForProducts;
} // namespace cafe

namespace cafe::Autoplay
{

/// Its object is active, and so the hero can use it.
bool IsOpen(const Ref<Collider>& zone);

/// A plot, a pen, a machine or the delivery stand.
struct Source
{
    int Ready() const { return IsOpen(collectZone) ? static_cast<int>(maker->MakedProducts().size()) : 0; }

    std::string product;
    Ref<IProductMaker> maker;
    Ref<Collider> collectZone;
};

/// A machine or a pen: a source that has to be supplied.
struct Works : Source
{
    int Loaded() const { return static_cast<int>(accepter->AcceptedProducts().size()); }
    /// Two carriers that hand feed in at once may both fill a pen's last point, so it can hold one more than it takes.
    int Room() const { return std::max(0, accepter->MaxCountAcceptedProduct() - Loaded()); }
    /// The products that are ready or have their ingredients.
    int Stock() const { return Ready() + Loaded() / inputsPerProduct; }

    Ref<IAcceptProducts> accepter;
    Ref<Collider> acceptZone;
    int inputsPerProduct = 1;
};

struct Table
{
    /// How many of that dish its guests still wait for.
    int Wants(std::string_view dish) const;

    Ref<ICafeTable> table;
    Ref<Collider> serveZone;
};

/// What a player sees of the loaded level. The lists are made once, and hold what is still locked too.
class Premises
{
public:
    Premises();

    int Money() const;
    int Carried() const;
    int Carried(std::string_view product) const;
    int TrayRoom() const;
    /// Over all tables.
    int Ordered(std::string_view dish) const;
    /// Guests come: there is a table, and a dish on the menu.
    bool IsInBusiness() const;
    /// What the locked things and the gate cost together.
    int LeftToPay() const;
    /// What one unit costs at the delivery stand; 0 while nothing on the menu needs it.
    int DeliveryPrice() const;
    /// The seconds that the hero needs to get there.
    float TimeTo(const Collider& zone) const;

    int level = 0;
    Ref<MainHeroView> hero;
    Ref<TrayForProducts> tray;
    Ref<CafeHallControllerView> hall;
    Ref<CashRegisterController> cashRegister;
    Ref<TrashCanView> trashCan;
    Ref<NextLevelTrigger> gate;
    Ref<IUnlockObjectHander> unlocks;
    Ref<DeliveryController> delivery;

    std::vector<Source> plots;
    std::vector<Works> pens;
    std::vector<Works> machines;
    /// Empty on a level without deliveries.
    std::optional<Source> stand;
    std::vector<Table> tables;

private:
    void FindFarm();
    void FindKitchen();
    void FindDelivery();

    IMoneyService& _money;
};

} // namespace cafe::Autoplay
