#pragma once

#include "Game/Core/RewardSystem/RewardActions.h"

namespace cafe
{

class IUiScreenService;

/// One bonus on the floor. It waits out of play at the buffer place between its offers.
class IRewardedPoint : public virtual Interface
{
public:
    virtual ABaseRewardedPointView& GetView() const = 0;
    virtual IRewardTrigger& Trigger() const = 0;
    /// Placed, and not yet on its way out.
    virtual bool IsOffered() const = 0;

    virtual void SetRewartToScene(Vec3 position, SceneObject& hero) = 0;
    /// Grants the bonus, and withdraws a moment later.
    virtual void Rewarded(const RewardData& data) = 0;
    /// Shrinks away, and then returns to the buffer.
    virtual void Withdraw() = 0;
    virtual void ReturnToBuffer() = 0;
    /// Spares a point that was about to be withdrawn because the hero was far away.
    virtual void StopTimer() = 0;
};

/// Keeps the level's reward points, of which at most one is out.
class IRewardController : public virtual Interface
{
public:
    virtual IUiScreenService& uiScreenService() const = 0;
    /// One draw: empty when the kind that came up is of no use just now, so ask again.
    virtual Ref<IRewardedPoint> GetRandomReward() = 0;
    virtual void SetRewardState(bool inScene) = 0;
};

} // namespace cafe
