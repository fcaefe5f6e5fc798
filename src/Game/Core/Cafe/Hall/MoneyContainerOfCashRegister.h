#pragma once

#include "Game/Core/Props/Money.h"

namespace cafe
{

class ISaveService;
class UpgradePriceConfig;

/// Where waiting coins are stacked, layer by layer.
class MoneyContainerOfCashRegisterView final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// The next so many free places.
    std::vector<Vec3> GetQueuePoint(int count);
    void RestartOffset() { _placesTaken = 0; }

    /// These two are for the start money only: the pile that it is laid from, and what marks its spot.
    Ref<MoneyContainerView> moneyContainerView;
    Ref<SceneObject> moneyContainer;

private:
    /// From one layer to the next.
    Vec3 _offset;
    std::vector<Ref<SceneObject>> _pointList;
    int _placesTaken = 0;
};

/// Coins that wait at a register until the cashier steps up to it.
class MoneyContainerOfCashRegister : public Owner
{
public:
    MoneyContainerOfCashRegister(MoneyContainerOfCashRegisterView& view, IMoneyService& moneyService);

    MoneyContainerOfCashRegisterView& View() const { return *_view; }
    int WaitingAmount() const;

    virtual void AddMoney(MoneyView& moneyView, int amount, Vec3 position);
    /// Sends every waiting coin to the cashier.
    virtual void Remove(ICashierView& cashierView);

protected:
    virtual void ActionOnEndMove(int amount);

private:
    struct WaitingCoin
    {
        Ref<MoneyView> view;
        int amount;
    };

    Ref<MoneyContainerOfCashRegisterView> _view;
    IMoneyService& _moneyService;
    std::vector<WaitingCoin> _moneyViews;
};

/// Saved under "StartMoneyIsGetted" and the level number.
struct IsGettedData
{
    void Describe(Fields& fields);

    bool IsGetted = false;
};

/// The pile that each level gives once. It is handed over whole, so that quitting can neither lose nor repeat a part.
class StartMoneyContainer final : public MoneyContainerOfCashRegister
{
public:
    StartMoneyContainer(MoneyContainerOfCashRegisterView& view, IMoneyService& moneyService,
                        const UpgradePriceConfig& priceConfig, int level, ISaveService& saveService);

    void AddMoney(MoneyView& moneyView, int amount, Vec3 position) override;
    /// Does nothing until the last coin is laid.
    void Remove(ICashierView& cashierView) override;

    Event<> OnLaid;

private:
    void ActionOnEndMove(int amount) override;
    bool IsLaid() const { return _amount > 0 && WaitingAmount() == _amount; }
    void DestroyPile();

    ISaveService& _saveService;
    std::string _key;
    int _amount = 0;
    bool _isGetted = false;
};

} // namespace cafe
