#pragma once

#include "Game/MobileAdvertisingKit/Sources/AdvertisingSource.h"
#include "Game/MobileAdvertisingKit/Timer/AdvertisementTimer.h"

namespace cafe
{

/// The kit's other way in, for a game without a container: static operations over a source and an interstitial timer of
/// their own. Before `Initialize`, the shows, the banner and starting the timer log an error; the rest throw.
class Advertisement final : public Component
{
public:
    /// They reach only those who subscribed before `Initialize`.
    static inline AdLoadedEvents LoadedEvents;

    /// Run at every start of the application; it initialises only if the configuration says so.
    static void AutoInitialize();
    /// Empty, with an error in the log, when there is none.
    static Ref<AdvertisementConfig> LoadConfig();
    static void Initialize(int userAge);
    /// Only the first call of a run does anything.
    static void Initialize(int userAge, const AdvertisementConfig& config);
    static bool IsInitialized() { return static_cast<bool>(_root); }

    /// Without a handler the timer simply shows an interstitial.
    static void StartInterstitialTimer(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler = nullptr);
    static void PauseInterstitialTimer() { _root->_timer->Pause(); }
    static void UnpauseInterstitialTimer() { _root->_timer->Unpause(); }
    static void ResetInterstitialTimer() { _root->_timer->Reset(); }
    static void StopInterstitialTimer() { _root->_timer->Stop(); }

    static bool IsInterstitialReady() { return _root->_advertisingSource->IsInterstitialReady(); }
    static bool IsRewardReady() { return _root->_advertisingSource->IsRewardReady(); }
    static bool IsBannerReady() { return _root->_advertisingSource->IsBannerReady(); }

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();

    /// One that completes starts the timer's count afresh.
    static Task<AdvertisementStatus> ShowInterstitial(std::string placementName);
    /// The timer is paused meanwhile.
    static Task<AdvertisementStatus> ShowReward(std::string placementName, bool resetInterstitialTimer);

private:
    static bool CheckInitialized();
    Task<AdvertisementStatus> ResumeTimerAfter(Task<AdvertisementStatus> show, bool resetIfCompleted);

    static inline Ref<Advertisement> _root;
    Owned<AdvertisementTimer> _timer = Own<AdvertisementTimer>();
    Ref<IAdvertisingSource> _advertisingSource;
};

} // namespace cafe
