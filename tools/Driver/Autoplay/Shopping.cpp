/*
 * Decides what to spend the coins on and carries the purchases out. `Propose` adds an errand for
 * each purchase that is affordable and pays now, with its worth and a function that does it; the
 * shift chooses among them later. These functions walk with the legs, stand on a pad until it is
 * paid or a screen opens, and tap with the hands. A visit to an upgrade desk clears `_mayUpgrade`
 * and an unlock sets it again, so the hero does not keep returning to the desks.
 */
#include "Driver/Autoplay/Shopping.h"

#include "Driver/Running.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/ActorsController/Staff/StaffLevels.h"
#include "Game/Core/Cafe/Delivery/Delivery.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Updates/UpgradeConfig.h"
#include "Game/Core/Updates/UpgradeController.h"
#include "Game/Core/Updates/UpgradeControllerView.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/Core/Updates/UpgradeTrigger.h"
#include "Game/Screens/IMainGameModeScreen.h"

namespace cafe::Autoplay
{
namespace
{

namespace Worth
{
constexpr float Upgrade = 200;
constexpr float Unlock = 60;
// The shift divides worth by time: the gate at 18 seconds' walk rates 1000 / 20 = 50, while an
// unlock rates 30 at the very most.
constexpr float Gate = 1000;
constexpr float DeliveredUnit = 2;
} // namespace Worth

/// An upgrade that stays behind with the level pays when the level still costs this many times its price.
constexpr int StaffPaysAt = 5;
// A prop upgrade for 100 thus needs at least 1200 left to pay, a staff upgrade only 500.
constexpr int PropPaysAt = 12;
/// Once a prop has had its first upgrade, it is the hero's walking that holds the cafe back.
constexpr int PropStepsThatPay = 1;
/// Tables come before any upgrade.
constexpr int LeastTables = 2;

/// In the order of `PropsType`.
constexpr std::array PropTabs{"MachinesTab", "PlantsTab", "AnimalsTab", "DeliveryTab"};

// Serves twice: as the fewest wanted units that make an order worthwhile, and as the number of
// units whose price `Spare` holds back.
constexpr int LeastDelivery = 3;

// In seconds.
constexpr float TimeToStartPaying = 4;
constexpr float TimeForACoin = 0.04f;
constexpr float TimeToAppear = 0.7f;
constexpr float TimeToOpen = 2;
constexpr float TimeToSlideIn = 1.2f;

float TimeToPay(int price)
{
    // A price of 100 gives 4 + 0.04 * 100 = 8 seconds.
    return TimeToStartPaying + TimeForACoin * static_cast<float>(price);
}

template <class T> Ref<Collider> DeskOf()
{
    // A level may lack the desk; the answer is then null, which `IsOpen` takes for closed.
    const T* desk = Scenes::Find<T>();
    return desk ? &desk->Trigger() : nullptr;
}

Collider& PadOf(const IUnlockable& unlockable)
{
    return unlockable.UnlockableView().GetUnlockTrigger().Trigger();
}

bool IsOnSale(const Ref<IUnlockable>& unlockable)
{
    return !unlockable->IsUnlocked() && IsOpen(PadOf(*unlockable));
}

} // namespace

Shopping::Shopping(const Premises& cafe, const Chores& chores, Legs& legs, Hands& hands)
    : _cafe(cafe), _chores(chores), _legs(legs), _hands(hands), _heroDesk(DeskOf<UpgradePlayerTrigger>()),
      _propsDesk(DeskOf<UpgradePropsTrigger>())
{
}

void Shopping::Propose(Errands& errands)
{
    ProposeUnlocks(errands);
    ProposeGate(errands);
    ProposeDelivery(errands);
    ProposeUpgrade(errands);
}

bool Shopping::IsStranded() const
{
    // While no delivery is needed its price is 0, so only a cafe without business counts as
    // stranded.
    return !_cafe.IsInBusiness() || _cafe.Money() < _cafe.DeliveryPrice();
}

std::string Shopping::NextGoal() const
{
    // Names the first thing on sale in the list's order, whether or not the coins suffice, and the
    // gate only when nothing is on sale.
    for (const auto& unlockable : _cafe.unlocks->Unblockables())
    {
        if (IsOnSale(unlockable))
            return fmt::format("{} for {}", unlockable->UnlockableView().ViewTransform().Name,
                               unlockable->GetUnlockData().CurrentPrice());
    }
    return _cafe.gate && _cafe.gate->IsRunning() ? fmt::format("the gate for {}", _cafe.gate->CurrentCost())
                                                 : "something to go on sale";
}

int Shopping::Spare() const
{
    // With 100 coins and a unit price of 20, 40 may be spent; the rest keeps the kitchen supplied.
    // Before the cafe is in business there is nothing to supply, and all of it is free.
    return std::max(0, _cafe.Money() - (_cafe.IsInBusiness() ? LeastDelivery * _cafe.DeliveryPrice() : 0));
}

void Shopping::ProposeUnlocks(Errands& errands)
{
    for (const auto& unlockable : _cafe.unlocks->Unblockables())
    {
        if (IsOnSale(unlockable) && unlockable->GetUnlockData().CurrentPrice() <= Spare())
        {
            // The function runs after this loop has ended, so it holds its own copy of the
            // reference.
            errands.push_back({"unlock " + unlockable->UnlockableView().ViewTransform().Name, PadOf(*unlockable),
                               Worth::Unlock, [this, unlockable] { Unlock(*unlockable); }});
        }
    }
}

void Shopping::ProposeGate(Errands& errands)
{
    // Compared with all the money, not with `Spare`: no reserve is kept back from the gate.
    if (!_cafe.gate || !_cafe.gate->IsRunning() || _cafe.gate->CurrentCost() > _cafe.Money())
        return;
    Collider& zone = _cafe.gate->Object().Get<Collider>();
    errands.push_back({"pay the gate", zone, Worth::Gate, [this, &zone] {
                           if (_legs.EnterAfresh(zone))
                               _legs.Stand(TimeToPay(_cafe.gate->CurrentCost()));
                       }});
}

void Shopping::ProposeDelivery(Errands& errands)
{
    const int price = _cafe.DeliveryPrice();
    // The price is 0 on a level without a stand, so this test has to stay ahead of those that use
    // it.
    if (price == 0 || _cafe.stand->Ready() > 0 || _cafe.delivery->InProcessing())
        return;
    const int wanted = _chores.WantedFromDelivery();
    const int most = _cafe.stand->collectZone->Object().FindInParents<DeliveryView>()->DelivaryMaxAmount;
    // With 70 coins, a price of 20 and a limit of 5 this makes 3 units. The number wanted does not
    // limit the order, it only sets the errand's worth.
    const int units = std::min(most, _cafe.Money() / price);
    if (wanted >= LeastDelivery && units > 0)
    {
        errands.push_back({"order " + _cafe.stand->product, _cafe.stand->collectZone,
                           Worth::DeliveredUnit * static_cast<float>(wanted), [this, units] { Order(units); }});
    }
}

void Shopping::ProposeUpgrade(Errands& errands)
{
    if (!_mayUpgrade || !_cafe.IsInBusiness() ||
        std::ranges::count_if(_cafe.tables, IsOpen, &Table::serveZone) < LeastTables)
        return;
    // At most one upgrade is proposed. The staff card goes first, and the prop card gets its turn
    // when the first is missing, too dear or its desk closed.
    for (const std::optional<Card>& card : {StaffCard(), PropCard()})
    {
        if (card && IsOpen(card->desk) && card->price <= Spare())
            return errands.push_back({"tap " + card->button, card->desk, Worth::Upgrade, [this, card] { Buy(*card); }});
    }
}

/// The cheapest that pays. The hero's own upgrades last for the whole game, so they always do.
std::optional<Shopping::Card> Shopping::StaffCard() const
{
    if (!_heroDesk)
        return std::nullopt;
    const GameLevelUpgrade& caps = Assets::Get<LevelsUpgradeConfig>("config/hero#caps").Row(_cafe.level);
    auto& saves = Running::Get<ISaveService>();

    std::optional<Card> best;
    const auto consider = [&](std::string button, int level, int cap, int paysAt) {
        if (level >= cap)
            return;
        // The price is that of the next step: level 2 asks for step 3, and a level below zero is
        // treated as 0 and asks for step 1.
        const int price = _cafe.hall->priceConfig->UpgradePriceAt(_cafe.level, std::max(level, 0) + 1);
        if (price * paysAt <= _cafe.LeftToPay() && (!best || price < best->price))
            best = Card{_heroDesk, {}, std::move(button), price};
    };
    // The factor 0 makes the test against `LeftToPay` pass at any price, so only the cap can rule
    // the hero out. At equal prices he also wins, being considered first.
    consider("BuyHero", _cafe.hero->TargetLevel, caps.PlayerMaxlvl, 0);
    consider("BuyWaiter", saves.Load<WaitersSaveData>(WaitersSaveData::Key(_cafe.level)).CurrentLevel,
             caps.WaiterMaxLvl, StaffPaysAt);
    consider("BuyHelper", saves.Load<HelpersSaveData>(HelpersSaveData::Key(_cafe.level)).CurrentLevel,
             caps.HelperMaxLvl, StaffPaysAt);
    return best;
}

/// The cheapest that pays.
std::optional<Shopping::Card> Shopping::PropCard() const
{
    std::optional<Card> best;
    for (const UpdateViewData& prop : UpgradeControllerView::OnGetUpgradeControlers())
    {
        const int level = prop.upgradeController->TargetLevel();
        // The drone counts as in use only while a dish on the menu needs deliveries; other props
        // have to be unlocked.
        const bool isInUse =
            prop.Type == PropsType::Dron ? _cafe.DeliveryPrice() > 0 : prop.unlockTriggerController->IsUnlocked();
        if (!isInUse || level > PropStepsThatPay)
            continue;
        // Here the level itself picks the price, not the level plus one as for the staff.
        const int price = _cafe.hall->priceConfig->UpgradePriceAt(_cafe.level, level);
        // The button is found by the name of the prop's object, so renaming that object would
        // break the purchase.
        const std::string& name = dynamic_cast<Component&>(prop.upgradeController->Upgradable()).Object().Name;
        if (price * PropPaysAt <= _cafe.LeftToPay() && (!best || price < best->price))
            best = Card{_propsDesk, PropTabs.at(static_cast<std::size_t>(prop.Type)), "Buy" + name, price};
    }
    return best;
}

void Shopping::Unlock(IUnlockable& unlockable)
{
    const float time = TimeToPay(unlockable.GetUnlockData().CurrentPrice());
    // When the payment is interrupted or takes too long, nothing is announced, and the next look
    // round can propose the unlock again.
    if (!_legs.EnterAfresh(PadOf(unlockable)) || !_legs.StandUntil([&] { return unlockable.IsUnlocked(); }, time))
        return;
    _mayUpgrade = true;
    OnBought.Raise();
    _legs.Stand(TimeToAppear);
}

bool Shopping::OpenScreenOf(const Collider& zone)
{
    if (!_legs.EnterAfresh(zone))
        return false;
    // The dwell breaks off by itself once a screen comes up. Its result does not matter, as the
    // next line tells whether one did.
    _legs.Stand(TimeToOpen);
    if (Running::IsShowing<IMainGameModeScreen>())
        return false;
    // The hero can no longer be steered now, so the time is passed with the thumb lifted instead
    // of by standing.
    _hands.Wait(TimeToSlideIn);
    return true;
}

void Shopping::Buy(const Card& card)
{
    if (!_legs.GoInto(*card.desk))
        return;
    // Cleared only on arrival, so a walk that was interrupted can be proposed again. From here on
    // the visit counts, even if nothing gets bought.
    _mayUpgrade = false;
    if (!OpenScreenOf(*card.desk))
        return;

    // The desks are a long way off, so it takes all that pays while it is there.
    for (std::optional<Card> next = card; next && next->price <= Spare();
         next = card.desk == _heroDesk ? StaffCard() : PropCard())
    {
        // Only a drop in the money proves the purchase. Without this check a button that does not
        // answer would be tapped for ever, as the same card would come up again.
        const int money = _cafe.Money();
        if ((!next->tab.empty() && !_hands.TryTap(next->tab)) || !_hands.ScrollAndTap(next->button) ||
            _cafe.Money() >= money)
            return;
        OnBought.Raise();
    }
}

void Shopping::Order(int units)
{
    if (!OpenScreenOf(*_cafe.stand->collectZone))
        return;
    // One tap adds one unit; the hands space the taps out by themselves when they come too fast.
    for (int unit = 0; unit < units; ++unit)
        _hands.TryTap("AddButton");
    _hands.TryTap("OrderButton");
}

} // namespace cafe::Autoplay
