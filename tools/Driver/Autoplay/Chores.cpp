/*
 * Turns the state of the cafe into a list of errands, each with a worth and a function that
 * carries it out. Demand is worked out backwards: orders tell what the machines lack, that tells
 * what the pens have to make, and both tell what to fetch from the plots and the stand. Proposing
 * only appends to the list and moves nobody; the legs move when an errand runs. Errands keep
 * references to this object and to the premises, so both must outlive them.
 */
#include "Driver/Autoplay/Chores.h"

#include "Game/Core/ActorsController/Clients/ICafeClient.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Props/TrashCan.h"
#include "Game/Core/Triggers/ProductTriggers.h"

namespace cafe::Autoplay
{
namespace
{

/// What each product, guest or pile adds to an errand's worth. The nearer to the money, the more.
namespace Worth
{
// Outweighs 83 payments together, so practically nothing competes with it.
constexpr float StartMoney = 1000;
constexpr float Payment = 12;
constexpr float Serving = 10;
constexpr float Dish = 10;
// Comes on top of `Stock` for each product that a guest is waiting for.
constexpr float Urgent = 5;
constexpr float Stock = 1;
/// What is on the tray already should not be carried about.
constexpr float LoadingBonus = 3;
constexpr float Pile = 3;
constexpr float Junk = 1;
} // namespace Worth

/// No walk is made for fewer, unless a guest is waiting.
constexpr int LeastForStock = 2;

// In seconds.
constexpr float TimeToTake = 0.7f;
constexpr float TimeToGive = 0.75f;
/// After a hand-over the hero starts no other for a moment.
constexpr float TimeToCoolDown = 0.4f;
constexpr float TimeForNextInQueue = 2;
constexpr float TimeForCoinsToLand = 2;

/// In metres. A guest who is further off is not worth waiting for yet.
constexpr float NearTheRegister = 5;

} // namespace

void Chores::Propose(Errands& errands) const
{
    ProposeTakingMoney(errands);
    ProposeServing(errands);
    ProposeClearingTheTray(errands);
    // Stocking up would go on for many minutes, and earn nothing.
    if (AllWaitForADeliveryTooDear())
        return;

    for (const Works& machine : _cafe.machines)
    {
        // Finished dishes are fetched only for open orders. With 5 ordered, 2 on the tray, 4 ready
        // and room for 2, the count is 2 and the worth 20.
        const int missing = _cafe.Ordered(machine.product) - _cafe.Carried(machine.product);
        if (const int count = std::min({missing, machine.Ready(), _cafe.TrayRoom()}); count > 0)
            errands.push_back(Taking(machine, count, Worth::Dish * static_cast<float>(count)));
        ProposeLoading(errands, machine, NeedOf(machine));
    }
    // A pen gives rise to two errands: collecting what it made for the machines, and bringing it
    // feed.
    for (const Works& pen : _cafe.pens)
    {
        ProposeFetching(errands, pen, NeedForCooking(pen.product));
        ProposeLoading(errands, pen, FeedNeedOf(pen));
    }
    // A crop may go straight into a machine or serve as feed, so both needs count.
    for (const Source& plot : _cafe.plots)
        ProposeFetching(errands, plot, NeedForCrop(plot.product));
    if (_cafe.stand)
        ProposeFetching(errands, *_cafe.stand, NeedForCooking(_cafe.stand->product));
}

void Chores::ProposeScraping(Errands& errands) const
{
    for (const Source& plot : _cafe.plots)
    {
        // The worth counts only what is ready now, but the goal is a full tray, so that whatever
        // ripens during the visit is taken along.
        if (const int count = std::min(plot.Ready(), _cafe.TrayRoom()); count > 0)
            errands.push_back(Taking(plot, _cafe.TrayRoom(), Worth::Stock * static_cast<float>(count)));
    }
    // Depends on the list as the caller passed it: an errand that is already there rules out the
    // trash can too.
    if (_cafe.Carried() > 0 && errands.empty())
        errands.push_back(Trashing(Worth::Junk));
}

void Chores::ProposeTakingMoney(Errands& errands) const
{
    // The wait inside ends when the container or the whole pile is gone, or after two seconds.
    if (const Ref<CashRegisterView> pile = _cafe.hall->additionalView; pile && pile->MoneyContainerView)
    {
        errands.push_back({"take the start money", pile->CashRegisterTrigger, Worth::StartMoney, [this, pile] {
                               if (_legs.GoInto(*pile->CashRegisterTrigger))
                                   _legs.StandUntil([&] { return !pile || !pile->MoneyContainerView; },
                                                    TimeForCoinsToLand);
                           }});
    }
    if (_cafe.trashCan->HaveMoney)
    {
        Collider& pig = _cafe.trashCan->Object().Get<Collider>();
        errands.push_back({"take the pig's money", pig, Worth::Pile, [this, &pig] { _legs.EnterAfresh(pig); }});
    }

    const CashRegisterController& cashRegister = *_cafe.cashRegister;
    const Ref<Collider> counter = cashRegister.RegisterView().CashRegisterTrigger;
    // Held by reference, so the errand sees guests come and go while it runs.
    const auto& queue = cashRegister.ClientsInQueue();
    const auto isNear = [counter](const Ref<ICafeClient>& guest) {
        return FlatDistance(guest->ActorView().ViewTransform().Position(), counter->Object().Position()) <
               NearTheRegister;
    };
    const bool hasCoins = cashRegister.GetMoneyContainer().WaitingAmount() > 0;
    // Without coins, the first guest has to be within 5 metres to make the walk worthwhile.
    if (!hasCoins && (queue.empty() || !isNear(queue.front())))
        return;

    const auto cashUp = [this, counter, hasCoins, &queue] {
        if (!(hasCoins ? _legs.EnterAfresh(*counter) : _legs.GoInto(*counter)))
            return;
        while (!queue.empty())
        {
            // Remembers who is first and waits until that changes. A guest who takes longer than
            // two seconds ends the errand, so a stuck queue cannot hold the hero.
            if (!_legs.StandUntil([&queue, first = queue.front()] { return queue.empty() || queue.front() != first; },
                                  TimeForNextInQueue))
                return;
        }
    };
    // Waiting coins count as one more payment: three guests and coins make 4 × 12 = 48.
    const float payments = static_cast<float>(queue.size() + (hasCoins ? 1 : 0));
    errands.push_back({"take payments", counter, Worth::Payment * payments, cashUp});
}

void Chores::ProposeServing(Errands& errands) const
{
    for (const Table& table : _cafe.tables)
    {
        int count = 0;
        // Every table is compared with the full tray, so the same dish can count towards two
        // tables. The errands are alternatives, not a division of the tray.
        for (const Works& machine : _cafe.machines)
            count += std::min(table.Wants(machine.product), _cafe.Carried(machine.product));
        if (count > 0)
            errands.push_back(
                Giving("serve a table", table.serveZone, count, Worth::Serving * static_cast<float>(count)));
    }
}

void Chores::ProposeLoading(Errands& errands, const Works& works, Need need) const
{
    // Carrying 4 with 3 wanted and 2 of them urgent gives a count of 3 and a worth of 3 × 4 + 2 ×
    // 5 = 22.
    const int count = std::min(CarriedFor(*works.accepter), need.wanted);
    if (count <= 0)
        return;
    const float worth = (Worth::Stock + Worth::LoadingBonus) * static_cast<float>(count) +
                        Worth::Urgent * static_cast<float>(std::min(count, need.urgent));
    errands.push_back(Giving("bring what it takes to make " + works.product, works.acceptZone, count, worth));
}

void Chores::ProposeFetching(Errands& errands, const Source& source, Need need) const
{
    // The needs passed in do not allow for the tray, so it is taken off here. With 6 wanted, 3
    // urgent, 1 carried, 4 ready and ample room, the count is 4 and the worth 4 + 2 × 5 = 14.
    const int carried = _cafe.Carried(source.product);
    const int count = std::min({need.wanted - carried, source.Ready(), _cafe.TrayRoom()});
    // A single product is enough only when the tray does not yet cover the urgent need.
    if (count < (need.urgent > carried ? 1 : LeastForStock))
        return;
    const float worth = Worth::Stock * static_cast<float>(count) +
                        Worth::Urgent * static_cast<float>(std::clamp(need.urgent - carried, 0, count));
    // The goal leaves out what is ready now, so products that appear during the visit are taken
    // too.
    errands.push_back(Taking(source, std::min(need.wanted - carried, _cafe.TrayRoom()), worth));
}

/// The can takes whatever is oldest, so it is only used when nothing on the tray has a use.
void Chores::ProposeClearingTheTray(Errands& errands) const
{
    const auto hasUse = [this](const ProductPtr& product) {
        const std::string& name = product->ProductName();
        return _cafe.Ordered(name) > 0 || NeedForCrop(name).wanted > 0;
    };
    const auto isWaiting = [this](const Works& machine) { return _cafe.Ordered(machine.product) > 0; };
    // More carried than room left means a tray over half full. Even then it is emptied only if a
    // guest has ordered a dish.
    if (_cafe.Carried() > _cafe.TrayRoom() && std::ranges::none_of(_cafe.tray->Products(), hasUse) &&
        std::ranges::any_of(_cafe.machines, isWaiting))
        errands.push_back(Trashing(Worth::Junk * static_cast<float>(_cafe.Carried())));
}

int Chores::WantedFromDelivery() const
{
    return _cafe.stand ? NeedForCooking(_cafe.stand->product).wanted - _cafe.Carried(_cafe.stand->product) : 0;
}

bool Chores::AllWaitForADeliveryTooDear() const
{
    if (_cafe.Money() >= _cafe.DeliveryPrice() || _cafe.stand->Ready() + _cafe.Carried(_cafe.stand->product) > 0)
        return false;
    const auto isOrdered = [this](const Works& machine) { return _cafe.Ordered(machine.product) > 0; };
    // A machine can still serve an order if it has stock, or if it does not live on what the stand
    // sells. One such machine is enough to keep the normal work going.
    const auto canServe = [&](const Works& machine) {
        return isOrdered(machine) && (machine.Stock() > 0 || !machine.accepter->CanAccept(_cafe.stand->product));
    };
    return std::ranges::any_of(_cafe.machines, isOrdered) && std::ranges::none_of(_cafe.machines, canServe);
}

Chores::Need Chores::NeedOf(const Works& machine) const
{
    if (!IsOpen(machine.acceptZone))
        return {};
    // Orders set only the urgent part; the wanted part fills the machine. With 4 ordered, 1
    // carried, 1 in stock and 2 inputs per product, 4 inputs are urgent, or fewer if the room is
    // smaller.
    const int missing = _cafe.Ordered(machine.product) - _cafe.Carried(machine.product) - machine.Stock();
    return {machine.Room(), std::clamp(missing * machine.inputsPerProduct, 0, machine.Room())};
}

Chores::Need Chores::FeedNeedOf(const Works& pen) const
{
    if (!IsOpen(pen.acceptZone))
        return {};
    const Need need = NeedForCooking(pen.product);
    // Converts products into feed. For 5 products, with 1 carried and 2 in stock, 2 are still to
    // be made; at 3 inputs each that is 6, capped by the pen's room.
    const auto feedFor = [&](int products) {
        return std::clamp((products - _cafe.Carried(pen.product) - pen.Stock()) * pen.inputsPerProduct, 0, pen.Room());
    };
    return {feedFor(need.wanted), feedFor(need.urgent)};
}

Chores::Need Chores::NeedForCooking(std::string_view product) const
{
    Need total;
    for (const Works& machine : _cafe.machines)
    {
        if (!machine.accepter->CanAccept(product))
            continue;
        const Need need = NeedOf(machine);
        total = {total.wanted + need.wanted, total.urgent + need.urgent};
    }
    return total;
}

Chores::Need Chores::NeedForCrop(std::string_view product) const
{
    Need total = NeedForCooking(product);
    // A pen's own need is asked of the machines only, so the chain of calls ends there and cannot
    // circle back.
    for (const Works& pen : _cafe.pens)
    {
        if (!pen.accepter->CanAccept(product))
            continue;
        const Need need = FeedNeedOf(pen);
        total = {total.wanted + need.wanted, total.urgent + need.urgent};
    }
    return total;
}

int Chores::CarriedFor(const IAcceptProducts& accepter) const
{
    // Counts every product that is accepted, whatever its name, since one machine may take several
    // kinds.
    const auto isTaken = [&](const ProductPtr& product) { return accepter.CanAccept(product->ProductName()); };
    return static_cast<int>(std::ranges::count_if(_cafe.tray->Products(), isTaken));
}

Errand Chores::Taking(const Source& source, int count, float worth) const
{
    // The goal is a total for the tray, fixed when the errand is proposed: 3 carried and 4 to take
    // make 7, and a wait of at most 0.4 + 7 × 0.7 = 5.3 seconds. An empty source ends it sooner.
    const auto take = [this, &source, goal = _cafe.Carried() + count] {
        if (!_legs.GoInto(*source.collectZone))
            return;
        const auto isDone = [&] { return _cafe.Carried() >= goal || source.Ready() == 0; };
        _legs.StandUntil(isDone, TimeToCoolDown + TimeToTake * static_cast<float>(goal));
    };
    return {"fetch " + source.product, source.collectZone, worth, take};
}

Errand Chores::Giving(std::string purpose, const Ref<Collider>& zone, int count, float worth) const
{
    // The count only sets the longest wait, 3 seconds for 4 products. The tray is counted after
    // the zone is entered, and the cool-down follows only if something was handed over.
    const auto give = [this, zone, count] {
        if (!_legs.EnterAfresh(*zone))
            return;
        // The tray lists what it has given away until the hand-over is over.
        const auto isDone = [this, before = _cafe.Carried()] { return _cafe.Carried() < before; };
        if (_legs.StandUntil(isDone, TimeToGive * static_cast<float>(count)))
            _legs.Stand(TimeToCoolDown);
    };
    return {std::move(purpose), zone, worth, give};
}

Errand Chores::Trashing(float worth) const
{
    // Works like any other hand-over; the can's capacity limits how long the hero waits.
    Collider& zone = _cafe.trashCan->AcceptTrigger->Object().Get<Collider>();
    return Giving("use the trash can", zone, std::min(_cafe.Carried(), TrashCan::Capacity), worth);
}

} // namespace cafe::Autoplay
