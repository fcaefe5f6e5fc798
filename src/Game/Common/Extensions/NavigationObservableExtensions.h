#pragma once

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Reactive/Timers.h"

namespace cafe::NavigationObservableExtensions
{

/// Fires in every frame in which the agent is within `distanceOffset` of `endPos`. Take `First` for one arrival.
inline Stream<> OnMovingComplete(Ref<NavAgent> agent, Vec3 endPos, float distanceOffset)
{
    return EveryFrame().Where([=] { return agent && glm::distance(agent->Position(), endPos) <= distanceOffset; });
}

} // namespace cafe::NavigationObservableExtensions
