#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// Times the periodic interstitial.
class InterstitialAdsController
{
public:
    /// The tutorial has opened its message.
    static inline Event<> OnStopTimer;
    /// A tutorial has ended, or a level without one has begun.
    static inline Event<> OnRestartTimer;
};

} // namespace cafe
