/*
 * Walks one client forward through the queue points, from the nearest one ahead to the register.
 */
#include "Game/Core/Cafe/Hall/CashRegisterQueueData.h"

namespace cafe
{

// EndTarget is declared before _nextPoints, so the list is read before it is moved away.
CashRegisterQueueData::CashRegisterQueueData(SceneObject& target, std::vector<Ref<SceneObject>> nextPoints,
                                             Ref<ICafeClient> frontClient)
    : FrontCafeClient(std::move(frontClient)), StartTarget(target),
      EndTarget(nextPoints.empty() ? StartTarget : nextPoints.front()), _nextPoints(std::move(nextPoints))
{
}

SceneObject& CashRegisterQueueData::GetNextTarget()
{
    // With points 0 and 1 ahead, the calls give 1, then 0, then 0 again.
    if (_nextPoints.empty())
        return *EndTarget;
    SceneObject& next = *_nextPoints.back();
    _nextPoints.pop_back();
    return next;
}

} // namespace cafe
