#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class ICafeClient;

/// One queued client's road to the register.
class CashRegisterQueueData
{
public:
    CashRegisterQueueData() = default;
    /// `nextPoints` runs from the register backwards, so the nearest is last.
    CashRegisterQueueData(SceneObject& target, std::vector<Ref<SceneObject>> nextPoints, Ref<ICafeClient> frontClient);

    /// No point is left ahead.
    bool IsFirst() const { return _nextPoints.empty(); }
    /// Takes the nearest point ahead; `EndTarget` when none is left.
    SceneObject& GetNextTarget();
    void Clear() { _nextPoints.clear(); }

    /// Empty for a client who joined an empty queue.
    Ref<ICafeClient> FrontCafeClient;
    Ref<SceneObject> StartTarget;
    /// The spot at the register.
    Ref<SceneObject> EndTarget;

private:
    std::vector<Ref<SceneObject>> _nextPoints;
};

} // namespace cafe
