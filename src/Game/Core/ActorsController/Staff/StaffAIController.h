/*
 * Keeps a list for each of the five kinds of unit, with a spawn and a dispose method to go with
 * each list. Waiters and guards can be asked for through the interface, while the other spawn
 * methods are private. A waiter leaves by its own Dispose, which calls the action it was given and
 * passes itself, and the dispose methods here fit that action. Upgrades take the same records that
 * the upgrade events of the view carry.
 */
#pragma once

#include "Game/Core/ActorsController/Staff/Hater/Hater.h"
#include "Game/Core/ActorsController/Staff/Helper/Helper.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/ActorsController/Staff/Sequrity/Sequrity.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStaff.h"

namespace cafe
{

class IActorsController;
class ILevelController;
class ISaveService;

/// Owns the level's staff and troublemakers. It makes them when they are asked for, brings back the staff that was
/// bought on this level, and sends in a troublemaker now and then.
class StaffAIController final : public virtual IStaffAIController, public Owner
{
public:
    StaffAIController(StaffAIControllerView& view, IActorsController& actorsController, ICafeHall& hall,
                      IKitchenController& kitchenController, IFarmController& farmController, ISaveService& saveService,
                      ILevelController& levelController);

    // These getters hand out the live lists, not copies, so a caller that disposes of units while
    // looping over a list may see it change under the loop.
    const std::vector<Owned<IWaiterStaff>>& waiterStaffs() const override { return _createdWaiters; }
    const std::vector<Owned<ISequrity>>& securityStaffs() const override { return _createdSequrity; }
    const std::vector<Owned<IHelper>>& HelperStaffs() const override { return _createdHelper; }
    const std::vector<Owned<IWaiterStaff>>& SlowWaiterStaffs() const override { return _createdSlowWaiters; }
    const std::vector<Owned<IHater>>& HaterStaffs() const override { return _createdHaters; }
    void TrySpawnWaiter() override;
    void TrySpawnSequrity() override;

private:
    void Listen();
    Task<> Init();
    Task<> CheckWaiterBuyState();
    Task<> CheckHelperBuyState();
    template <class Record> bool IsHired();
    void HaterSpawn();

    void TrySpawnSlowWaiter();
    void TrySpawnHelper();
    void TrySpawnHater();
    // TView decides the kind of waiter: WaiterStaff::Init starts the service timer only when the
    // view is not a SlowWaiterStaffView.
    template <class TView> Owned<WaiterStaff> MakeWaiter(WaiterStaff::DisposeAction disposeAction);
    void ForceUpgradeSlowWaiter(const LevelWaiterData& data);
    void ForceUpgradeHelper(const HelperToLevel& data);

    void DisposeWaiter(IWaiterStaff& waiter);
    void DisposeSlowWaiter(IWaiterStaff& waiter);
    void DisposeHater(IHater& hater);
    void DisposeSequrity(ISequrity& guard);
    void DisposeHelper(IHelper& helper);
    Task<> ForseDispose();
    void DisposeAll();

    Ref<StaffAIControllerView> _view;
    // Held by reference, so these services must outlive the controller. The level controller
    // passed to the constructor has no member here.
    IActorsController& _actorsController;
    ICafeHall& _hall;
    IKitchenController& _kitchenController;
    IFarmController& _farmController;
    ISaveService& _saveService;
    int _level;

    // Members are destroyed in reverse order, so _hiring goes before these lists do.
    std::vector<Owned<IWaiterStaff>> _createdWaiters;
    std::vector<Owned<IWaiterStaff>> _createdSlowWaiters;
    std::vector<Owned<IHater>> _createdHaters;
    std::vector<Owned<ISequrity>> _createdSequrity;
    std::vector<Owned<IHelper>> _createdHelper;
    /// Ends when the level is about to be left: nobody is made after that.
    Lifetime _hiring;
};

} // namespace cafe
