#pragma once

#include "Engine/Injection/ContainerBuilder.h"
#include "Game/MobileAdvertisingKit/IAdvertisementService.h"

namespace cafe
{

class IAdvertisementsTimeService : public virtual Interface
{
public:
    /// In seconds.
    virtual float CurrentTime() const = 0;
};

/// The time since the application started, whatever the time scale.
class AdvertisementsGameTimeService final : public virtual IAdvertisementsTimeService, public Owner
{
public:
    float CurrentTime() const override { return static_cast<float>(Time::Now(Clock::Real)); }
};

/// For a game that picks its own moments for interstitials: lets one through only when the last is long enough ago.
class ITimedInterstitialService : public virtual Interface
{
public:
    virtual void ResetTimer() = 0;
    /// Answers `Failed` when it is too soon.
    virtual Task<AdvertisementStatus> ShowInterstitialIfNeededAsync() = 0;
};

class TimedInterstitialService final : public virtual ITimedInterstitialService, public Owner
{
public:
    using Interval = Named<"interval", float>;

    TimedInterstitialService(IAdvertisementService& advertisements, IAdvertisementsTimeService& time,
                             Interval interval);

    void ResetTimer() override { _lastShow = _time.CurrentTime(); }
    Task<AdvertisementStatus> ShowInterstitialIfNeededAsync() override;
    void SetInterval(float interval) { _interval = interval; }

private:
    IAdvertisementService& _advertisements;
    IAdvertisementsTimeService& _time;
    float _lastShow = 0;
    float _interval;
};

} // namespace cafe
