#pragma once

#include "Game/Core/Cafe/Area.h"
#include "Game/Core/Cafe/Hall/CafeTable.h"
#include "Game/Core/Cafe/Hall/CashRegisterController.h"

namespace cafe
{

/// What the hall and its controller both offer.
class IHallSeating : public virtual IUnlockableHolder
{
public:
    /// The first unlocked table at which no seat is booked, or null.
    virtual ICafeTable* TryGetFreeTable() const = 0;
    /// The occupied tables only.
    virtual std::vector<Ref<ICafeTable>> GetAllTables() const = 0;
    /// The register at which clients pay.
    virtual CashRegisterController& GetCashRegisterController() const = 0;
};

class ICafeHall : public virtual IAreaResponsibilityCafe, public virtual IHallSeating
{
};

class ICafeHallController : public virtual IAreaResponsibilityController, public virtual IHallSeating
{
};

class CafeHallControllerView final : public AUnlockableAreaView
{
public:
    void Describe(Fields& fields) override;

    Ref<CashRegisterView> cashRegisterView;
    /// The spot at which the level's start money waits.
    Ref<CashRegisterView> additionalView;
    std::vector<Ref<CafeTableView>> cafeTableViews;
};

class CafeHallController final : public AUnlockableAreaController<CafeTable>, public virtual ICafeHallController
{
public:
    CafeHallController(CafeHallControllerView& view, IUnlockDataHandler& unlockDataHandler, IMoneyService& moneyService,
                       ISaveService& saveService);

    ICafeTable* TryGetFreeTable() const override;
    std::vector<Ref<ICafeTable>> GetAllTables() const override;
    CashRegisterController& GetCashRegisterController() const override { return *_cashRegisterController; }

private:
    Owned<CashRegisterController> _cashRegisterController;
    Owned<CashRegisterController> _startAdittionalMoney;
};

/// The area in which clients sit and pay.
class CafeHall final : public virtual ICafeHall, public Owner
{
public:
    explicit CafeHall(ICafeHallController& controller) : _controller(controller) {}

    ICafeTable* TryGetFreeTable() const override { return _controller.TryGetFreeTable(); }
    std::vector<Ref<ICafeTable>> GetAllTables() const override { return _controller.GetAllTables(); }
    CashRegisterController& GetCashRegisterController() const override
    {
        return _controller.GetCashRegisterController();
    }
    const UnlockableList& Unblockables() const override { return _controller.Unblockables(); }

private:
    ICafeHallController& _controller;
};

} // namespace cafe
