#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The kit has no adapter for the two portals: they get the debug source.
enum class AdvertisingSourceType
{
    Debug = 0,
    MediationSdk = 1,
    GamePortal = 2,
    PortalMediation = 3
};

class AdvertisementConfig final : public Asset
{
public:
    void Describe(Fields& fields) override;

    /// The build switch that compiles a source's adapter; empty for the debug source, which needs none.
    static std::string_view BuildSwitchOf(cafe::AdvertisingSourceType type);

    /// Starts the static `Advertisement` with the application.
    bool AutoInitialize = false;
    cafe::AdvertisingSourceType AdvertisingSourceType = cafe::AdvertisingSourceType::Debug;
    bool SuccessfulRewardResetInterstitial = true;
    /// In seconds, for the `TimedInterstitialService`.
    float IntervalBetweenInterstitial = 180;
};

struct AdTypeSettings
{
    bool IsActive = true;
    std::string Key;
};

} // namespace cafe
