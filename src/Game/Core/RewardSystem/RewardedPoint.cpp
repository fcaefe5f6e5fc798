/*
 * Takes a reward point through its cycle: placed in the scene, watched for distance, shrunk away
 * and put back at its start position. SetRewartToScene opens the _offer lifetime, which carries
 * both the distance check and the timer. Rewarded and Withdraw go through Leave, which ends that
 * lifetime and starts Vanish. ReturnToBuffer closes the cycle and clears the controller's reward
 * state.
 */
#include "Game/Core/RewardSystem/RewardedPoint.h"

namespace cafe
{

namespace
{
constexpr float FarAway = 10;
constexpr float PauseAfterReward = 0.5f;
} // namespace

RewardedPoint::RewardedPoint(ABaseRewardedPointView& view, Vec3 startPosition, Owned<BaseRewardedAction> action,
                             IRewardController& rewardController, const RewardOfferServices& services)
    : _view(view), _action(std::move(action)), _rewardController(rewardController),
      _rewardTriggerController(Own<RewardTriggerController>(*this, services))
{
    GetLifetime().EndWith(view);
    // Ended at once, so that IsOffered is false until the point is first placed.
    _offer.End();
    Init(view);
    SetStartPosition(startPosition);
}

void RewardedPoint::SetRewartToScene(Vec3 position, SceneObject& hero)
{
    // Also drops a departure still under way, whose Vanish would otherwise send the newly placed
    // point back.
    EndOffer();
    _offer.Restart(*this);
    _view->Object().SetPosition(position);
    Trigger().Show();
    EveryFixedStep().Subscribe(_offer, [this, &hero] { WatchDistance(hero); }).Until(hero);
}

void RewardedPoint::Rewarded(const RewardData& data)
{
    // First, so that the point goes even if the action fails.
    Leave(PauseAfterReward);
    _action->RewardAction(data);
}

void RewardedPoint::ReturnToBuffer()
{
    EndOffer();
    _rewardController.SetRewardState(false);
    SetStartPosition(StartPosition());
}

void RewardedPoint::WatchDistance(const SceneObject& hero)
{
    // A distance of exactly 10 still counts as near.
    if (glm::distance(_view->Object().Position(), hero.Position()) > FarAway)
        StartTimer();
    else
        StopTimer();
}

// Stopping only lowers the flag: if the hero comes back and leaves again, the first timer still counts.
void RewardedPoint::StartTimer()
{
    // This is reached on every fixed step while the hero is far away, so only the step that raises
    // the flag starts a delay.
    if (std::exchange(_timerStart, true))
        return;
    Log::Error("StartTimer");
    Delay(LifeTime).Subscribe(_offer, [this] {
        if (_timerStart)
            Withdraw();
    });
}

void RewardedPoint::StopTimer()
{
    if (std::exchange(_timerStart, false))
        Log::Error("stopTimer");
}

void RewardedPoint::EndOffer()
{
    _offer.End();
    _leaving.Dispose();
    _timerStart = false;
}

void RewardedPoint::Leave(float pause)
{
    EndOffer();
    _leaving = Vanish(pause).Detach();
}

Task<> RewardedPoint::Vanish(float pause)
{
    co_await Delay(pause);
    co_await Trigger().Hide();
    ReturnToBuffer();
}

} // namespace cafe
