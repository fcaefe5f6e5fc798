#pragma once

#include "Game/Core/ActorsController/ActorState.h"
#include "Game/Core/ActorsController/Staff/Sequrity/Sequrity.h"

namespace cafe
{

class ASequrityState : public AActorState<Sequrity>
{
public:
    using AActorState::AActorState;

protected:
    Sequrity& _guard = stateMachineHolder;
};

/// Wanders from one free spot to the next.
class WaitHater final : public ASequrityState
{
public:
    using ASequrityState::ASequrityState;

private:
    void OnEnter() override;
};

/// Follows the troublemaker until it is near enough to be jumped at.
class MoveToHater final : public ASequrityState
{
public:
    using ASequrityState::ASequrityState;

private:
    void OnEnter() override;
    void Follow();
};

/// Holds the troublemaker in a cloud of dust.
class FghtingClub final : public ASequrityState
{
public:
    using ASequrityState::ASequrityState;

private:
    void OnEnter() override;
};

/// Walks to the door while the troublemaker leaves.
class EscortToExit final : public ASequrityState
{
public:
    using ASequrityState::ASequrityState;

private:
    void OnEnter() override;
};

} // namespace cafe
