#pragma once

#include "Game/MobileAdvertisingKit/Sources/AdvertisingSource.h"
#include "Game/MobileAdvertisingKit/Sources/IMediationSdk.h"

namespace cafe
{

/// Real adverts: starts the mediation SDK, keeps one advert of each kind loaded, and turns the SDK's events into the
/// answer of the show under way.
class MediationSdkAdapter final : public Component, public virtual IAdvertisingSource
{
public:
    MediationSdkAdapter();

    /// Throws when it has been called before.
    void Initialize() override;
    void EnableYoungMode() override;
    void DisableYoungMode() override;

    Task<AdvertisementStatus> ShowInterstitial(std::string placementName) override;
    Task<AdvertisementStatus> ShowReward(std::string placementName) override;

    bool IsInterstitialReady() const override { return _sdk.IsInterstitialReady(); }
    bool IsRewardReady() const override { return _sdk.IsRewardedAvailable(); }
    bool IsBannerReady() const override { return _isBannerLoaded; }

    void ShowBanner() override { _sdk.DisplayBanner(); }
    void HideBanner() override { _sdk.HideBanner(); }
    void DestroyBanner() override { _sdk.DestroyBanner(); }

    /// Unless one is ready.
    void LoadInterstitial();
    /// Gives up the show under way, which answers `Failed`.
    void ResetAdvertisingStatus() { EndShow(_advertisingShowing, AdvertisementStatus::Failed); }
    /// Each ends a show of its own kind only.
    void RewardClosedWithStatus(AdvertisementStatus status) { EndShow(Advert::Rewarded, status); }
    void InterstitialClosedWithStatus(AdvertisementStatus status);

private:
    enum class Advert
    {
        None,
        Interstitial,
        Rewarded
    };

    void OnCreate() override;
    Task<> InitializeSdk();
    void SubscribeToAdverts();
    void LoadAdverts();
    void AwaitLateReward();
    void EndShow(Advert advert, AdvertisementStatus status);

    IMediationSdk& _sdk;
    bool _initialized = false;
    bool _initializationInProcess = false;
    bool _isBannerLoaded = false;
    Advert _advertisingShowing = Advert::None;
    Event<AdvertisementStatus> _showEnded;
    Lifetime _lateReward;
};

} // namespace cafe
