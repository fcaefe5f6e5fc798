/*
 * Keeps a list of handlers beside the real event, so that its subscribers can be repeated on
 * another one. Raising goes through the event alone; the list serves only the copying.
 */
#include "Game/MobileAdvertisingKit/AdLoadedEvents.h"

namespace cafe
{

Subscription AdLoadedEvent::Subscribe(Owner& subscriber, std::function<void()> handler)
{
    // Ended subscriptions are dropped whenever a new one arrives, so the list does not keep
    // growing with them.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.subscription.IsActive(); });
    Subscription subscription = _event.Subscribe(subscriber, handler);
    _entries.push_back({subscriber, std::move(handler), subscription});
    return subscription;
}

void AdLoadedEvent::CopySubscribersTo(AdLoadedEvent& other) const
{
    for (const Entry& entry : _entries)
    {
        if (entry.subscription.IsActive())
            other.Subscribe(*entry.subscriber, entry.handler);
    }
}

void AdLoadedEvents::CopySubscribersTo(AdLoadedEvents& other) const
{
    OnBannerAdLoadedEvent.CopySubscribersTo(other.OnBannerAdLoadedEvent);
    OnInterstitialAdLoadedEvent.CopySubscribersTo(other.OnInterstitialAdLoadedEvent);
    OnRewardedAdLoadedEvent.CopySubscribersTo(other.OnRewardedAdLoadedEvent);
}

} // namespace cafe
