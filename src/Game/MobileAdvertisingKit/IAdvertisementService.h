#pragma once

#include "Game/MobileAdvertisingKit/AdLoadedEvents.h"

namespace cafe
{

/// How a show ended. Only `Completed` earns anything.
enum class AdvertisementStatus
{
    None = 0,
    NotLoaded = 1,
    Completed = 2,
    Failed = 3,
    Disabled = 4,
    Showing = 5 ///< Another advert is on the screen.
};

/// Anybody up to this age is shown adverts fit for children.
inline constexpr int MAX_CHILDREN_AGE = 12;

/// What the service and the sources behind it have in common. A show never throws: it answers a status.
class IAdvertDisplay : public virtual Interface, public AdLoadedEvents
{
public:
    virtual Task<AdvertisementStatus> ShowInterstitial(std::string placementName) = 0;
    virtual Task<AdvertisementStatus> ShowReward(std::string placementName) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardReady() const = 0;
    virtual bool IsBannerReady() const = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

/// The game's way to adverts. Its loaded events reach only those who subscribed before `InitializeAsync`.
class IAdvertisementService : public virtual IAdvertDisplay
{
public:
    /// Completes at once; the source goes on starting in the background.
    virtual Task<> InitializeAsync(int userAge) = 0;
};

} // namespace cafe
