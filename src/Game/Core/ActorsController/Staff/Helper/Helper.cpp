/*
 * Sets up the helper and lends its states the carrier, the controllers and the waiting point. The
 * calls build on each other: the first Init makes the carrier, the second stores the controllers,
 * and InitStates then enters a state that reads them at once. Handing over on entering an accept
 * zone is bound to the helper and not to a state, so it also happens in zones that it merely
 * passes through.
 */
#include "Game/Core/ActorsController/Staff/Helper/Helper.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Label.h"
#include "Game/Core/ActorsController/Staff/Helper/HelperStates.h"
#include "Game/Core/Cafe/Farm/Farm.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/Triggers/ProductTriggers.h"

namespace cafe
{

REGISTER_TYPE(HelperView);

void Helper::Init(IActorView& view)
{
    AStaffUnit::Init(view);
    _carrier = Own<StaffCarrier>(*_view);
    _view->Trigger->Entered<ProductAcceptTrigger>().Subscribe(
        *this, [this](const auto& zone) { _carrier->HandOver(zone).Detach(); });
    _view->AnimateWalking();
}

void Helper::Init(DisposeAction disposeAction, IKitchenController& kitchenController, const SceneObject& spawnPoint,
                  IFarmController& farmController)
{
    _disposeAction = std::move(disposeAction);
    _kitchenController = kitchenController;
    // The position is copied, so the helper keeps this waiting point even if the spawn object
    // moves later.
    _spawnpoint = spawnPoint.Position();
    _farmController = farmController;
    NextLevelController::OnNextLevel.Subscribe(*this, [this] { Dispose(); });
}

void Helper::InitStates()
{
    CreateStates<MoveToFarm, FillCookMachine, GetMachinesToHelp, GiveFoodForAnimal, MoveToNextMachineToHelp,
                 TakeFoodForAnimals, WaitToMachines>(*this);
    TryChangeState<GetMachinesToHelp>();
}

void Helper::UpgradeHelper(const HelperToLevel& data)
{
    _view->meshAgent->Speed = data.HelperSpeed;
}

void Helper::ShowState(std::string_view text) const
{
    _view->_stateText->SetText(text);
}

} // namespace cafe
