/*
 * Limits how often interstitials are requested by comparing the clock with the last reset.
 */
#include "Game/MobileAdvertisingKit/TimedInterstitialService.h"

namespace cafe
{

TimedInterstitialService::TimedInterstitialService(IAdvertisementService& advertisements,
                                                   IAdvertisementsTimeService& time, Interval interval)
    : _advertisements(advertisements), _time(time), _interval(interval.value)
{
}

Task<AdvertisementStatus> TimedInterstitialService::ShowInterstitialIfNeededAsync()
{
    // The interval itself is still too soon: after a reset at 0 with 60 s, 60 is refused and 60.5
    // passes.
    if (_time.CurrentTime() - _lastShow <= _interval)
        co_return AdvertisementStatus::Failed;
    ResetTimer();
    co_return co_await _advertisements.ShowInterstitial("interstitial-timer");
}

} // namespace cafe
