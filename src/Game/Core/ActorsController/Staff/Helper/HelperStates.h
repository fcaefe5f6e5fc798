#pragma once

#include "Game/Core/ActorsController/ActorState.h"
#include "Game/Core/ActorsController/Staff/Helper/Helper.h"

namespace cafe
{

class AHelperState : public AActorState<Helper>
{
public:
    using AActorState::AActorState;

protected:
    /// Forgets the machine and what it needed.
    void DropMachine();
    void MoveOnToNextMachine();
    /// Walks into the zone and hands over whatever it takes. Within `distance`, and done, it moves on.
    void DeliverTo(Ref<ProductAcceptTrigger> target, float distance, std::function<bool()> isDone = {});

    Helper& _helper = stateMachineHolder;
};

/// Begins a pass: queues the machines that have room for something that the farm makes.
class GetMachinesToHelp final : public AHelperState
{
public:
    using AHelperState::AHelperState;

private:
    void OnEnter() override;
    void QueueMachines();
};

/// Takes the next machine that can be supplied off the queue.
class MoveToNextMachineToHelp final : public AHelperState
{
public:
    using AHelperState::AHelperState;

private:
    void OnEnter() override;
    void SelectMachine();
};

/// Fetches the machine's ingredient.
class MoveToFarm final : public AHelperState
{
public:
    using AHelperState::AHelperState;

private:
    void OnEnter() override;
    bool HasEnough() const;
};

/// Fetches feed from the nearest plot.
class TakeFoodForAnimals final : public AHelperState
{
public:
    using AHelperState::AHelperState;

private:
    void OnEnter() override;
    Ref<ABaseProductMakerView> NearestPlot() const;
};

/// Brings the feed to the pen. The machine that waits for the pen's product has its turn in the next pass.
class GiveFoodForAnimal final : public AHelperState
{
public:
    using AHelperState::AHelperState;

private:
    void OnEnter() override;
};

/// Brings the ingredient to the machine.
class FillCookMachine final : public AHelperState
{
public:
    using AHelperState::AHelperState;

private:
    void OnEnter() override;
    bool IsFilled() const;
};

/// Heads for home for a moment, while no machine needs anything.
class WaitToMachines final : public AHelperState
{
public:
    using AHelperState::AHelperState;

private:
    void OnEnter() override;
};

} // namespace cafe
