#pragma once

#include "Game/Core/ActorsController/Staff/StaffCarrier.h"
#include "Game/Core/ActorsController/Staff/StaffLevels.h"

#include <deque>

namespace cafe
{

class ABaseProductMakerView;
class AnimalsProductMaker;
class ICookingMachine;
class IFarmController;
class IKitchenController;

class HelperView final : public ACarrierView
{
};

class IHelper : public virtual IStaffUnit
{
public:
    virtual void UpgradeHelper(const HelperToLevel& data) = 0;
};

/// Keeps the machines supplied from the plots and pens, and feeds a pen that has nothing to give. Its states decide
/// where it walks and what it needs; it hands over in every accept zone that it enters.
class Helper final : public AStaffUnit<IHelper, HelperView>
{
public:
    void Init(IActorView& view) override;
    void Init(DisposeAction disposeAction, IKitchenController& kitchenController, const SceneObject& spawnPoint,
              IFarmController& farmController);
    void InitStates() override;

    void UpgradeHelper(const HelperToLevel& data) override;

    StaffCarrier& Carrier() const { return *_carrier; }
    void ShowState(std::string_view text) const;

    // What the states share.
    Ref<IFarmController> _farmController;
    Ref<IKitchenController> _kitchenController;
    /// Where it waits while no machine has room.
    Vec3 _spawnpoint;
    /// The machines that are still to be supplied in this pass.
    std::deque<Ref<ICookingMachine>> cookingMachinesQueue;
    Ref<ICookingMachine> _targetMachine;
    Ref<ABaseProductMakerView> _targetFarm;
    /// The pen that it is feeding.
    Ref<AnimalsProductMaker> _animalsProductMakerView;

private:
    Owned<StaffCarrier> _carrier;
};

} // namespace cafe
