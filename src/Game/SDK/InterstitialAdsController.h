#pragma once

#include "Game/MobileAdvertisingKit/IAdvertisementService.h"

namespace cafe
{

/// The wait for the next periodic interstitial. At most one wait runs.
class IInterstitialAdsController : public virtual Interface
{
public:
    virtual void StopTimer() = 0;
    virtual void RestartTimer() = 0;
    virtual void CancelTimer() = 0;
    /// Takes the place of a wait that is running. Detach it.
    virtual Task<> StartTimerAsync() = 0;
};

/// Shows an interstitial after every 90 seconds of game time, for the whole run.
class InterstitialAdsController final : public virtual IInterstitialAdsController,
                                        public virtual IInitializeEntry,
                                        public Owner
{
public:
    /// In seconds.
    static constexpr float Interval = 90;

    /// For the tutorial, whose messages no advert may interrupt.
    static inline Event<> OnStopTimer;
    static inline Event<> OnRestartTimer;

    explicit InterstitialAdsController(IAdvertisementService& advertisements);

    void Initialize() override { RestartTimer(); }
    void StopTimer() override { CancelTimer(); }
    void RestartTimer() override { StartTimerAsync().Detach(); }
    void CancelTimer() override { _wait.End(); }
    Task<> StartTimerAsync() override;
    void OnRewardedVideoFailed() { RestartTimer(); }

private:
    Task<> Show();

    IAdvertisementService& _advertisements;
    Lifetime _wait;
};

/// Shows a rewarded advert and answers whether it was earned. Either way the next interstitial is a full interval off.
Task<bool> WatchRewardedAdvert(Lifetime& caller, Ref<IAdvertisementService> advertisements,
                               Ref<IInterstitialAdsController> interstitials);

} // namespace cafe
