/*
 * Stacks coins at a register, sends them to the cashier and credits each amount as its coin
 * arrives. The view deals out places, and the container keeps the coins with their amounts until
 * Remove. StartMoneyContainer adds a one-time pile: it cannot be collected until complete, is then
 * paid out, marked as taken in the save and destroyed, and on later loads goes at once.
 */
#include "Game/Core/Cafe/Hall/MoneyContainerOfCashRegister.h"

#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{

namespace
{
constexpr float PileShrinkTime = 0.5f;
}

REGISTER_TYPE(MoneyContainerOfCashRegisterView);

void MoneyContainerOfCashRegisterView::Describe(Fields& fields)
{
    DESCRIBE(fields, _offset, _pointList, moneyContainerView, moneyContainer);
}

std::vector<Vec3> MoneyContainerOfCashRegisterView::GetQueuePoint(int count)
{
    const int perLayer = static_cast<int>(_pointList.size());
    if (perLayer == 0)
        throw DataError(fmt::format("{} has no points to stack coins on", Object().Path()));

    std::vector<Vec3> places;
    for (int i = 0; i < count; ++i, ++_placesTaken)
    {
        // _placesTaken runs on across calls. With 4 points and 5 places taken, the next coin lies
        // over point 1 in layer 1, one offset from the base.
        const int layer = _placesTaken / perLayer;
        places.push_back(_pointList[_placesTaken % perLayer]->Position() + _offset * static_cast<float>(layer));
    }
    return places;
}

MoneyContainerOfCashRegister::MoneyContainerOfCashRegister(MoneyContainerOfCashRegisterView& view,
                                                           IMoneyService& moneyService)
    : _view(view), _moneyService(moneyService)
{
}

int MoneyContainerOfCashRegister::WaitingAmount() const
{
    int total = 0;
    for (const WaitingCoin& coin : _moneyViews)
        total += coin.amount;
    return total;
}

void MoneyContainerOfCashRegister::AddMoney(MoneyView& moneyView, int amount, Vec3 position)
{
    moneyView.MoveToContainerPoint(position);
    _moneyViews.push_back({moneyView, amount});
}

void MoneyContainerOfCashRegister::Remove(ICashierView& cashierView)
{
    if (_moneyViews.empty())
        return;

    // Coins of 5, 5 and 10 get running totals of 5, 10 and 20, while each callback credits only
    // its own amount.
    int running = 0;
    // The list is emptied before any coin moves, so a second Remove during the flight cannot send
    // the same coins again.
    for (const WaitingCoin& coin : std::exchange(_moneyViews, {}))
    {
        running += coin.amount;
        coin.view->MoveToCashier(
            cashierView, [self = Ref(this), amount = coin.amount] { self->ActionOnEndMove(amount); }, running);
    }
    _view->RestartOffset();
}

void MoneyContainerOfCashRegister::ActionOnEndMove(int amount)
{
    _moneyService.AddMoneyAndForcaSave(amount);
}

void IsGettedData::Describe(Fields& fields)
{
    DESCRIBE(fields, IsGetted);
}

// _key is declared before _isGetted because the saved flag is loaded with it; level 3 uses
// StartMoneyIsGetted3.
StartMoneyContainer::StartMoneyContainer(MoneyContainerOfCashRegisterView& view, IMoneyService& moneyService,
                                         const UpgradePriceConfig& priceConfig, int level, ISaveService& saveService)
    : MoneyContainerOfCashRegister(view, moneyService), _saveService(saveService),
      _key(fmt::format("StartMoneyIsGetted{}", level)), _amount(priceConfig.StartMoneyAt(level)),
      _isGetted(saveService.Load<IsGettedData>(_key).IsGetted)
{
    if (_isGetted)
        DestroyPile();
    else
        view.moneyContainerView->GiveMoneyToContainer(*this, _amount);
}

void StartMoneyContainer::AddMoney(MoneyView& moneyView, int amount, Vec3 position)
{
    MoneyContainerOfCashRegister::AddMoney(moneyView, amount, position);
    // For an amount of 100 in two coins of 50, the first stays quiet and the second makes the
    // totals equal.
    if (IsLaid())
        OnLaid.Raise();
}

void StartMoneyContainer::Remove(ICashierView& cashierView)
{
    if (!IsLaid())
        return;

    // This empties the list, so IsLaid turns false and a second call cannot start the shrinking
    // again.
    MoneyContainerOfCashRegister::Remove(cashierView);
    Tweens::Scale(*View().moneyContainer, 0.0f, PileShrinkTime).OnComplete(*this, [this] {
        Log::Error("Destroy money");
        DestroyPile();
    });
}

// All the coins leave together, so they land in one frame.
void StartMoneyContainer::ActionOnEndMove(int amount)
{
    MoneyContainerOfCashRegister::ActionOnEndMove(amount);
    // The first coin to land writes the flag; for the rest it is already true.
    if (!std::exchange(_isGetted, true))
        _saveService.Save(IsGettedData{true}, _key);
}

void StartMoneyContainer::DestroyPile()
{
    // The view's own object goes last, since the other two are reached through it.
    View().moneyContainer->Destroy();
    if (View().moneyContainerView)
        View().moneyContainerView->Object().Destroy();
    View().Object().Destroy();
}

} // namespace cafe
