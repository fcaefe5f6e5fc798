#pragma once

#include "Engine/Engine.h"

namespace cafe
{

enum class BannerSize
{
    Standard
};

enum class BannerPosition
{
    Bottom
};

/// What the kit needs of an advertising mediation SDK. A host that has one hands it to `Engine::Provide`. Its events
/// are raised on the frame loop, and never from inside a call.
class IMediationSdk : public virtual Interface
{
public:
    /// The life of one kind of full-screen advert.
    struct AdvertEvents
    {
        Event<> OnReady;
        Event<> OnLoadFailed;
        Event<> OnShowFailed;
        Event<> OnClosed;
    };

    virtual void Start(std::string_view applicationKey) = 0;
    virtual void SetPluginVersion(std::string_view version) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetMetadata(std::string_view key, std::string_view value) = 0;
    virtual void SetSegment(std::string_view name, int age) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placementName) = 0;

    /// Asked for once: from then on the SDK loads the next by itself.
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded(std::string_view placementName) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    Event<> OnInitializationCompleted;
    AdvertEvents Interstitial;
    AdvertEvents Rewarded;
    /// With the placement. It comes just before the advert closes, or just after.
    Event<std::string> OnRewardEarned;
    Event<> OnBannerLoaded;
    Event<> OnBannerLoadFailed;
};

class MediationSdkSettings final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, ApplicationKey); }

    std::string ApplicationKey;
};

} // namespace cafe
