#pragma once

#include "Game/Core/Cafe/Area.h"

namespace cafe
{

// An area that sells one waiter through an unlock zone. No shipped level has it: they hire on the upgrade screen.

class ILevelController;
class NavAgent;

class WaiterView final : public BaseUnlockableView
{
public:
    void Describe(Fields& fields) override;

    Ref<NavAgent> _navAgent;
    Ref<SceneObject> _player;
    /// Half the width of the square around the hero in which the offer may reappear.
    float _searchRange = 5;
    /// No furniture may be this near to the spot, and floor must be this near.
    float _secondRange = 1.5f;
    float _thridRange = 0.1f;
};

class IWaiterController : public virtual IAreaResponsibilityController, public virtual IUnlockableHolder
{
};

class IWaiter : public virtual IAreaResponsibilityCafe, public virtual IUnlockable
{
};

/// The waiter on offer.
class Waiter final : public AUnlockable, public virtual IWaiter
{
public:
    Waiter(WaiterView& view, IUnlockData& unlockData, IMoneyService& moneyService);

    /// Also hires the waiter.
    void Unlock() override;

    /// Once bought, keeps moving the offer to a free spot near the hero.
    Task<> WaitToWaiter();
    void SearchEmptyPosition();
    void WaitToHaired();

    /// Throws without a `Controller`, which the area does not give it.
    const UnlockableList& Unblockables() const { return Controller->Unblockables(); }

    Ref<IWaiterController> Controller;

private:
    void Relocate();

    Ref<WaiterView> _view;
};

class StaffControllerView final : public AUnlockableAreaView
{
public:
    void Describe(Fields& fields) override;

    Ref<WaiterView> WaiterViews;
};

class IStaffController : public virtual IAreaResponsibilityController, public virtual IUnlockableHolder
{
};

class StaffController final : public AUnlockableAreaController<Waiter>, public virtual IStaffController
{
public:
    StaffController(StaffControllerView& view, IUnlockDataHandler& unlockDataHandler, ILevelController& levelController,
                    IMoneyService& moneyService);

    /// The slot has no interface of its own.
    void InitUI() {}
};

class IStaff : public virtual IAreaResponsibilityCafe, public virtual IUnlockableHolder
{
};

class Staff final : public virtual IStaff, public Owner
{
public:
    explicit Staff(IStaffController& controller) : _controller(controller) {}

    IStaffController& Controller() const { return _controller; }
    const UnlockableList& Unblockables() const override { return _controller.Unblockables(); }

private:
    IStaffController& _controller;
};

} // namespace cafe
