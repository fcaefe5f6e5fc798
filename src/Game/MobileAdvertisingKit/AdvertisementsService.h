#pragma once

#include "Game/MobileAdvertisingKit/Sources/AdvertisingSource.h"

namespace cafe
{

/// Passes everything on to the one source, which is in young mode until the age is known. Lives for the whole run.
class AdvertisementsService final : public virtual IAdvertisementService, public Owner
{
public:
    explicit AdvertisementsService(AdvertisementConfig& config);

    Task<> InitializeAsync(int userAge) override;
    Task<AdvertisementStatus> ShowInterstitial(std::string placementName) override;
    Task<AdvertisementStatus> ShowReward(std::string placementName) override;

    bool IsInterstitialReady() const override { return _source->IsInterstitialReady(); }
    bool IsRewardReady() const override { return _source->IsRewardReady(); }
    bool IsBannerReady() const override { return _source->IsBannerReady(); }

    void ShowBanner() override { _source->ShowBanner(); }
    void HideBanner() override { _source->HideBanner(); }
    void DestroyBanner() override { _source->DestroyBanner(); }

private:
    Ref<IAdvertisingSource> _source;
};

} // namespace cafe
