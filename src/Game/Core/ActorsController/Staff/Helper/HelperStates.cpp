/*
 * Supplies the machines in passes. A pass queues machines with room, takes them off one at a time,
 * fetches the first input of each from a farm and delivers it; when nothing can be queued, the
 * helper heads home and soon tries again. An idle, empty pen causes a detour, in which the helper
 * carries feed to it and then moves on to the next machine. The states pass their work along
 * through the helper's queue, target machine, target farm and the carrier's needs, which are
 * cleared before another machine is chosen.
 */
#include "Game/Core/ActorsController/Staff/Helper/HelperStates.h"

#include "Engine/Physics/Collider.h"
#include "Game/Core/Cafe/Farm/Farm.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/Triggers/ProductTriggers.h"

namespace cafe
{
namespace
{

constexpr float SelectionInterval = 0.1f;
constexpr float RestTime = 1;
constexpr float AtFarmDistance = 1;
constexpr float AtMachineDistance = 0.5f;
constexpr float FarthestPlot = 10000;

int RoomIn(const ICookingMachine& machine)
{
    // A machine that accepts 6 products and holds 4 has room for 2.
    return machine.MaxCountAcceptedProduct() - static_cast<int>(machine.AcceptedProducts().size());
}

const std::string& FirstInputOf(const ICookingMachine& machine)
{
    return machine.View().FirstInput().ProductName();
}

const std::string& ProductOf(const ABaseProductMakerView& farm)
{
    return farm.productConfig->ProductName();
}

Vec3 CollectPointOf(const ABaseProductMakerView& farm)
{
    return farm.CollectTrigger->Object().Position();
}

} // namespace

void AHelperState::DropMachine()
{
    // The needs must go together with the machine, or the next trip would still collect for this
    // one.
    _helper._targetMachine = nullptr;
    _helper.Carrier().Needs.Clear();
}

void AHelperState::MoveOnToNextMachine()
{
    DropMachine();
    GoTo<MoveToNextMachineToHelp>();
}

void AHelperState::DeliverTo(Ref<ProductAcceptTrigger> target, float distance, std::function<bool()> isDone)
{
    // Entering hands over once; room may also come, or the helper may already be there.
    _helper.GetView().Trigger->Stayed<ProductAcceptTrigger>().Subscribe(Visit(), [this, target](const auto& zone) {
        if (zone == target)
            _helper.Carrier().Offer(zone);
    });
    // Arriving and being done both lead to the next machine, whatever is left in the tray. Leaving
    // the state also ends the offers made above, as both belong to the visit.
    WalkTo(_helper.Agent(), target->Object().Position(), distance, std::move(isDone)).Subscribe(Visit(), [this] {
        MoveOnToNextMachine();
    });
}

void GetMachinesToHelp::OnEnter()
{
    if (_helper.cookingMachinesQueue.empty())
        QueueMachines();

    if (_helper.cookingMachinesQueue.empty())
        GoToOn<WaitToMachines>(NextFrame());
    else
        MoveOnToNextMachine();
    _helper.ShowState("Get Machines To Help");
}

void GetMachinesToHelp::QueueMachines()
{
    auto& queue = _helper.cookingMachinesQueue;
    for (const Ref<ICookingMachine>& machine : _helper._kitchenController->CookingMachines())
    {
        // Locked farms count here, although SelectMachine insists on an unlocked one. A machine
        // whose only source is locked is therefore queued and later dropped.
        const auto makesItsInput = [&machine](const auto& farm) { return ProductOf(*farm) == FirstInputOf(*machine); };
        if (machine->IsUnlocked() && RoomIn(*machine) > 0 && std::ranges::count(queue, machine) == 0 &&
            std::ranges::any_of(_helper._farmController->GetAllFarms(), makesItsInput))
            queue.push_back(machine);
    }
}

void MoveToNextMachineToHelp::OnEnter()
{
    Every(SelectionInterval).Subscribe(Visit(), [this] { SelectMachine(); });
    _helper.ShowState("Move To Next Machine To Help");
}

void MoveToNextMachineToHelp::SelectMachine()
{
    auto& queue = _helper.cookingMachinesQueue;
    if (queue.empty())
        return GoTo<GetMachinesToHelp>();

    _helper._targetMachine = queue.front();
    queue.pop_front();
    const int room = RoomIn(*_helper._targetMachine);
    const std::string& input = FirstInputOf(*_helper._targetMachine);

    const FarmViewList& farms = _helper._farmController->GetAllFarms();
    const auto source = std::ranges::find_if(
        farms, [&input](const auto& farm) { return farm->_isUnlocked && ProductOf(*farm) == input; });
    // Things may have changed since the machine was queued, so room and source are checked again.
    // The machine is already off the queue, and the state stays as it is, so the next tick tries
    // the one behind it; three unsuitable machines cost about 0.3 seconds.
    if (room <= 0 || source == farms.end())
        return DropMachine();

    // With room for 2, only 2 are asked for, even if the tray could hold more.
    _helper.Carrier().Needs.Add(input, std::min(StaffCarrier::TrayCapacity, room));
    _helper._targetFarm = *source;
    GoTo<MoveToFarm>();
}

void MoveToFarm::OnEnter()
{
    _helper.ShowState("Move To Farm");
    const auto pen = _helper._targetFarm.As<AnimalsProductMaker>();
    // A cast to a pen gives null for a plot, which therefore skips this branch. A pen counts as
    // hungry only when it has nothing left to make and nothing lying ready.
    if (pen && pen->QueqeProductsToMakeCount == 0 && pen->_occupiedPoints.empty())
    {
        _helper._animalsProductMakerView = pen;
        return GoTo<TakeFoodForAnimals>();
    }

    const Vec3 target = CollectPointOf(*_helper._targetFarm);
    GoToOn<FillCookMachine>(WalkTo(_helper.Agent(), target, AtFarmDistance, [this] { return HasEnough(); }));
}

/// The need shrinks with every product that is picked up, so about half of it is enough.
bool MoveToFarm::HasEnough() const
{
    const StaffCarrier& carrier = _helper.Carrier();
    const ABaseProductMakerView& farm = *_helper._targetFarm;
    // Starting with none and a need of 4, two pickups leave 2 carried against 2 needed, which is
    // enough. A need of 5 takes three pickups, 3 against 2. An emptied pen also ends the wait,
    // with whatever was collected, while an empty plot is waited for.
    return carrier.Tray().IsFull() ||
           CountNamed(carrier.Products(), ProductOf(farm)) >= carrier.Needs.Count(ProductOf(farm)) ||
           (farm._occupiedPoints.empty() && _helper._targetFarm.As<AnimalsProductMaker>());
}

void TakeFoodForAnimals::OnEnter()
{
    _helper.ShowState("TakeFoodForAnimals");
    const Ref<ABaseProductMakerView> plot = NearestPlot();
    if (!plot)
        return MoveOnToNextMachine();

    StaffCarrier& carrier = _helper.Carrier();
    // Asks only for as many as still fit, so products already in the tray reduce the amount of
    // feed.
    carrier.Needs.Add(ProductOf(*plot), StaffCarrier::TrayCapacity - static_cast<int>(carrier.Products().size()));
    _helper.ShowState("Move To " + plot->Object().Name);
    _helper.Agent().SetDestination(CollectPointOf(*plot));
    // The state ends on the contents of the tray and not on arrival, so the helper stays at the
    // plot until it is full or the need is met.
    _helper.GetView().Trigger->Stayed<ProductCollectTrigger>().Subscribe(Visit(), [this, plot, &carrier] {
        if (carrier.Tray().IsFull() || !carrier.Needs.Has(ProductOf(*plot)))
            GoTo<GiveFoodForAnimal>();
    });
}

Ref<ABaseProductMakerView> TakeFoodForAnimals::NearestPlot() const
{
    Ref<ABaseProductMakerView> nearest;
    // Also serves as a limit: a plot this far away or farther is never chosen. The result is null
    // if no unlocked vegetable plot is nearer.
    float least = FarthestPlot;
    for (const Ref<ABaseProductMakerView>& farm : _helper._farmController->GetAllFarms())
    {
        const float distance = glm::distance(_helper.Position(), CollectPointOf(*farm));
        if (farm->_isUnlocked && farm.As<VegetableProductMakerView>() && distance < least)
        {
            nearest = farm;
            least = distance;
        }
    }
    return nearest;
}

void GiveFoodForAnimal::OnEnter()
{
    _helper.ShowState("GiveFoodForAnimal");
    const Ref<ProductAcceptTrigger> trough = _helper._animalsProductMakerView->_acceptor;
    EveryFrame().Subscribe(Visit(), [this, target = trough->Object().Position()] {
        // The corrective SetDestination call is an argument of the log call, so removing the log
        // line would also stop the helper from being steered back to the trough.
        if (_helper.Agent().Destination() != target)
            Log::Error("{}", _helper.Agent().SetDestination(target));
    });
    DeliverTo(trough, AtFarmDistance);
}

void FillCookMachine::OnEnter()
{
    _helper.ShowState("FillCookMachine");
    DeliverTo(_helper._targetMachine->View().AcceptanceTrigger, AtMachineDistance, [this] { return IsFilled(); });
}

bool FillCookMachine::IsFilled() const
{
    const ICookingMachine& machine = *_helper._targetMachine;
    const auto isAlsoInMachine = [&machine](const ProductPtr& product) {
        return CountNamed(machine.AcceptedProducts(), product->ProductName()) > 0;
    };
    // An empty tray counts as done, since none_of holds for an empty list.
    return RoomIn(machine) == 0 || std::ranges::none_of(_helper.Carrier().Products(), isAlsoInMachine);
}

void WaitToMachines::OnEnter()
{
    _helper.Agent().SetDestination(_helper._spawnpoint);
    // The rest is timed from entry and not from arrival, so the helper may turn back before it
    // reaches home.
    GoToOn<GetMachinesToHelp>(Delay(RestTime));
}

} // namespace cafe
