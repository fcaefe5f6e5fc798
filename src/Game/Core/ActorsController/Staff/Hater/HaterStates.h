#pragma once

#include "Game/Core/ActorsController/ActorState.h"
#include "Game/Core/ActorsController/Staff/Hater/Hater.h"

namespace cafe
{

class AHaterState : public AActorState<Hater>
{
public:
    using AActorState::AActorState;

protected:
    /// Walks towards the target. From `distance` before it, it does `onArrival`, rants and looks for the next spot.
    void HeadFor(
        Vec3 target, float distance, std::function<void()> onArrival = [] {});

    Hater& _hater = stateMachineHolder;
};

/// Walks into the hall.
class InitHaterState final : public AHaterState
{
public:
    using AHaterState::AHaterState;

private:
    void OnEnter() override;
};

/// Looks for a free spot of the hall. A search goes on until it succeeds, even when the state has been left.
class SearchNewPositionToHate final : public AHaterState
{
public:
    using AHaterState::AHaterState;

private:
    void OnEnter() override;
    Task<> Search();
};

/// Walks towards that spot and has its say on the way.
class NextHatePose final : public AHaterState
{
public:
    using AHaterState::AHaterState;

private:
    void OnEnter() override;
    void Grumble();
};

/// Flees from the hero.
class RunAway final : public AHaterState
{
public:
    using AHaterState::AHaterState;

private:
    void OnEnter() override;
};

/// Walks back to where it came from, and is gone.
class QuitFromCafe final : public AHaterState
{
public:
    using AHaterState::AHaterState;

private:
    void OnEnter() override;
};

} // namespace cafe
