#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Tells that an advert has become ready. Unlike a plain event it can pass its subscribers on to another.
class AdLoadedEvent
{
public:
    Subscription Subscribe(Owner& subscriber, std::function<void()> handler);
    void Raise() { _event.Raise(); }

    /// A copy made once: who subscribes or unsubscribes here afterwards makes no difference to `other`.
    void CopySubscribersTo(AdLoadedEvent& other) const;

private:
    struct Entry
    {
        Ref<Owner> subscriber;
        std::function<void()> handler;
        Subscription subscription;
    };

    Event<> _event;
    std::vector<Entry> _entries;
};

/// One event for each kind of advert.
struct AdLoadedEvents
{
    void CopySubscribersTo(AdLoadedEvents& other) const;

    AdLoadedEvent OnInterstitialAdLoadedEvent;
    AdLoadedEvent OnRewardedAdLoadedEvent;
    AdLoadedEvent OnBannerAdLoadedEvent;
};

} // namespace cafe
