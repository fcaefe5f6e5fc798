#pragma once

#include "Game/MobileAdvertisingKit/Sources/AdvertisingSource.h"

namespace cafe
{

class Button;

/// Two panels that stand in for real adverts and are always ready. Six quick taps anywhere switch them off, so that
/// every show completes at once, and six more switch them on again.
class AdvertisementDebug final : public Component, public virtual IAdvertisingSource
{
public:
    void Describe(Fields& fields) override;

    void Initialize() override { _lastClickTime = Time::Now(Clock::Real); }
    void EnableYoungMode() override;
    void DisableYoungMode() override;

    Task<AdvertisementStatus> ShowInterstitial(std::string placementName) override;
    Task<AdvertisementStatus> ShowReward(std::string placementName) override;

    bool IsInterstitialReady() const override { return true; }
    bool IsRewardReady() const override { return true; }
    bool IsBannerReady() const override { return true; }

    void ShowBanner() override { LogBanner("Show"); }
    void HideBanner() override { LogBanner("Hide"); }
    void DestroyBanner() override { LogBanner("Destroy"); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void CountTap();
    void LogBanner(std::string_view action) const;

    Ref<SceneObject> _interstitialPanel;
    Ref<Button> _interstitialCloseButton;
    Ref<SceneObject> _rewardPanel;
    Ref<Button> _rewardCloseButton;
    Ref<Button> _rewardGetRewardButton;

    Event<AdvertisementStatus> _rewardAnswered;
    double _lastClickTime = 0;
    int _clickCount = 0;
    bool _testAdDisabled = false;
};

} // namespace cafe
