#pragma once

#include "Game/Common/View.h"

namespace cafe
{

class CanvasGroup;
class IMoneyService;
class MoneyContainerOfCashRegister;
class Label;

/// Whom coins fly to: the hero's view.
class ICashierView : public virtual IView
{
};

/// The "+25" that rises where a coin has landed.
class MoneyTextView final : public Component
{
public:
    void Describe(Fields& fields) override;

    Ref<CanvasGroup> CanvasGroupComp;
    Ref<Label> TextField;
};

/// One coin.
class MoneyView final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Flies to where the cashier stands now, runs `onEndAction`, shows the running total and is gone.
    void MoveToCashier(const ICashierView& cashier, std::function<void()> onEndAction, int summary);
    void MoveToContainerPoint(Vec3 position);

private:
    Tween JumpTo(Vec3 position);
    Task<> Fly(Vec3 landing, std::function<void()> onEndAction, int summary);

    Ref<MoneyTextView> _moneyTextPFb;
    float _animDuration = 1;
    float _postAnimDuration = 1;
    Tween _jump;
};

/// Pays an amount as a handful of coins that leave one after another. Each credits its share when it lands.
class MoneyContainerView final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// The pile stays behind when its parent walks on, and is used up.
    void GiveMoneyToCashier(ICashierView& cashier, int amount, IMoneyService& moneyService);
    /// The pile stays as it is, to pay again.
    void GiveMoneyToCashierInReuse(ICashierView& cashier, int amount, IMoneyService& moneyService);
    /// Stacks the coins at a register, which credits them later. The pile is used up.
    void GiveMoneyToContainer(MoneyContainerOfCashRegister& container, int amount);

private:
    /// What each coin is worth. The last carries the remainder.
    std::vector<int> Split(int amount) const;
    MoneyView& MakeCoin() const;
    Task<> SendToCashier(Ref<ICashierView> cashier, int amount, Ref<IMoneyService> moneyService, bool reuse);
    Task<> SendToContainer(Ref<MoneyContainerOfCashRegister> container, int amount);

    Ref<MoneyView> _moneyViewPfb;
    int _maxCountMoneyObj = 10;
};

} // namespace cafe
