#pragma once

#include "Game/Core/RewardSystem/Reward.h"
#include "Game/Core/RewardSystem/RewardTriggerController.h"

namespace cafe
{

/// Grows where it is put, and goes when it has been taken, declined or left far behind. The reward controller owns it.
class RewardedPoint final : public ABaseReward, public virtual IRewardedPoint
{
public:
    /// For so many seconds it waits for a hero who has gone far away.
    static constexpr float LifeTime = 5;

    RewardedPoint(ABaseRewardedPointView& view, Vec3 startPosition, Owned<BaseRewardedAction> action,
                  IRewardController& rewardController, const RewardOfferServices& services);

    ABaseRewardedPointView& GetView() const override { return *_view; }
    IRewardTrigger& Trigger() const override { return *_view->trigger; }
    bool IsOffered() const override { return _offer.IsAlive(); }

    void SetRewartToScene(Vec3 position, SceneObject& hero) override;
    void Rewarded(const RewardData& data) override;
    void Withdraw() override { Leave(0); }
    void ReturnToBuffer() override;
    void StopTimer() override;

private:
    void WatchDistance(const SceneObject& hero);
    void StartTimer();
    void EndOffer();
    void Leave(float pause);
    Task<> Vanish(float pause);

    Ref<ABaseRewardedPointView> _view;
    Owned<BaseRewardedAction> _action;
    IRewardController& _rewardController;
    Owned<RewardTriggerController> _rewardTriggerController;

    Lifetime _offer;
    Subscription _leaving;
    bool _timerStart = false;
};

} // namespace cafe
