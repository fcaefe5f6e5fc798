/*
 * Stands in for a real mediation SDK by recording calls and raising the matching events later.
 * Loads succeed or fail by `HasAdverts`, and shows follow `NextViewing`. Both wait for the next
 * frame first, which keeps the interface's promise that no event is raised from inside a call.
 */
#include "Game/MobileAdvertisingKit/Sources/SimulatedMediationSdk.h"

namespace cafe
{

namespace
{
constexpr float LateRewardDelay = 0.1f;
}

SimulatedMediationSdk& SimulatedMediationSdk::Instance()
{
    if (auto* sdk = dynamic_cast<SimulatedMediationSdk*>(Engine::Find<IMediationSdk>()))
        return *sdk;
    return Engine::Provide<IMediationSdk>(std::make_unique<SimulatedMediationSdk>());
}

void SimulatedMediationSdk::Start(std::string_view applicationKey)
{
    Note("start {}", applicationKey);
    NextFrame().Subscribe(*this, [this] { OnInitializationCompleted.Raise(); });
}

void SimulatedMediationSdk::LoadInterstitial()
{
    Note("load interstitial");
    Load(&Interstitial, &_isInterstitialReady).Detach();
}

void SimulatedMediationSdk::ShowInterstitial(std::string_view placementName)
{
    Note("show interstitial '{}'", placementName);
    // An interstitial is used up by its show, so the user must load another. The rewarded flag
    // stays as it is, because the SDK is expected to load the next rewarded advert itself.
    _isInterstitialReady = false;
    Play(&Interstitial, std::string(placementName)).Detach();
}

void SimulatedMediationSdk::LoadRewarded()
{
    Note("load rewarded");
    Load(&Rewarded, &_isRewardedAvailable).Detach();
}

void SimulatedMediationSdk::ShowRewarded(std::string_view placementName)
{
    Note("show rewarded '{}'", placementName);
    Play(&Rewarded, std::string(placementName)).Detach();
}

void SimulatedMediationSdk::LoadBanner(BannerSize, BannerPosition)
{
    Note("load banner");
    NextFrame().Subscribe(*this, [this] { (HasAdverts ? OnBannerLoaded : OnBannerLoadFailed).Raise(); });
}

Task<> SimulatedMediationSdk::Load(AdvertEvents* advert, bool* isReady)
{
    co_await NextFrame();
    *isReady = HasAdverts;
    (HasAdverts ? advert->OnReady : advert->OnLoadFailed).Raise();
}

Task<> SimulatedMediationSdk::Play(AdvertEvents* advert, std::string placementName)
{
    // Copied before the wait, so that a change of `NextViewing` affects only later shows.
    const Viewing viewing = NextViewing;
    const bool hasReward = advert == &Rewarded;
    if (viewing == Viewing::StaysOpen)
        co_return;
    co_await NextFrame();
    if (hasReward && viewing == Viewing::Watched)
        OnRewardEarned.Raise(placementName);
    (viewing == Viewing::FailsToShow ? advert->OnShowFailed : advert->OnClosed).Raise();
    // Here the reward follows the closing by 0.1 s, which is within the 0.5 s that
    // `MediationSdkAdapter` waits for it.
    if (hasReward && viewing == Viewing::WatchedWithLateReward)
    {
        co_await Delay(LateRewardDelay, Clock::Real);
        OnRewardEarned.Raise(placementName);
    }
}

} // namespace cafe
