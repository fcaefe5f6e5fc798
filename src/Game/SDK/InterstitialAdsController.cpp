/*
 * Runs a loop of wait and advert: StartTimerAsync sleeps for the interval, and Show displays the
 * interstitial and then starts the next wait. All waits share one lifetime, and restarting it ends
 * the wait that was running.
 */
#include "Game/SDK/InterstitialAdsController.h"

namespace cafe
{

namespace
{

Task<> Wait(Lifetime&)
{
    co_await Delay(InterstitialAdsController::Interval);
}

} // namespace

InterstitialAdsController::InterstitialAdsController(IAdvertisementService& advertisements)
    : _advertisements(advertisements)
{
    OnStopTimer.Subscribe(*this, [this] { StopTimer(); });
    OnRestartTimer.Subscribe(*this, [this] { RestartTimer(); });
}

Task<> InterstitialAdsController::StartTimerAsync()
{
    _wait.Restart(*this);
    co_await Wait(_wait);
    // Detached, so this task ends without waiting for the advert to close.
    Show().Detach();
}

Task<> InterstitialAdsController::Show()
{
    co_await _advertisements.ShowInterstitial("");
    RestartTimer();
}

Task<bool> WatchRewardedAdvert(Lifetime&, Ref<IAdvertisementService> advertisements,
                               Ref<IInterstitialAdsController> interstitials)
{
    const AdvertisementStatus status = co_await advertisements->ShowReward("");
    interstitials->RestartTimer();
    co_return status == AdvertisementStatus::Completed;
}

} // namespace cafe
