#pragma once

#include "Engine/Navigation/NavAgent.h"
#include "Game/Common/StateMachine/StateMachine/StateMachine.h"

namespace cafe
{

/// A state whose work is tied to `Visit`, and so stops when the state is left.
template <class TActor> class AActorState : public ABaseState<TActor>
{
public:
    using ABaseState<TActor>::ABaseState;

    void Enter() final
    {
        _visit.Restart(*this);
        OnEnter();
    }
    void Exit() override { _visit.End(); }

protected:
    virtual void OnEnter() = 0;

    Lifetime& Visit() { return _visit; }
    TActor& Actor() const { return this->stateMachineHolder; }

    template <class Next> void GoTo() { Actor().template TryChangeState<Next>(); }
    /// Changes state when the signal comes, unless this one has been left by then.
    template <class Next> void GoToOn(const Stream<>& signal)
    {
        signal.Subscribe(_visit, [this] { GoTo<Next>(); });
    }

    /// The tween is killed when the state is left.
    Tween DuringVisit(Tween tween)
    {
        OnEnd(_visit, [tween] { tween.Kill(); });
        return tween;
    }

private:
    Lifetime _visit;
};

/// Sends the agent off. The stream fires once, when it is nearer to the target than `arrivalDistance` and, given
/// `isDone`, has done there what it came for.
inline Stream<> WalkTo(NavAgent& agent, Vec3 target, float arrivalDistance, std::function<bool()> isDone = {})
{
    agent.SetDestination(target);
    return EveryFrame()
        .Where([agent = Ref(agent), target, arrivalDistance, isDone = std::move(isDone)] {
            return glm::distance(agent->Position(), target) < arrivalDistance && (!isDone || isDone());
        })
        .First();
}

} // namespace cafe
