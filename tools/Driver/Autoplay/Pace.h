#pragma once

#include "Engine/Engine.h"

namespace cafe::Autoplay
{

/// How one level went, for balancing. All times are simulated seconds.
class Pace
{
public:
    Pace(int level, float now) : _level(level), _start(now), _lastPurchase(now) {}

    void NotePurchase(float now)
    {
        ++_purchases;
        _longestWait = std::max(_longestWait, now - std::exchange(_lastPurchase, now));
    }

    void NoteIdling(float seconds) { _idle += seconds; }

    /// "longestWait" is between two purchases; "gateWait" is from the last one to the level's end; "idle" is all the
    /// time in which there was nothing to do.
    Json Report(float now) const
    {
        return Json::Object{{"level", _level},
                            {"seconds", std::lround(now - _start)},
                            {"purchases", _purchases},
                            {"longestWait", std::lround(_longestWait)},
                            {"gateWait", std::lround(now - _lastPurchase)},
                            {"idle", std::lround(_idle)}};
    }

private:
    int _level;
    float _start;
    float _lastPurchase;
    float _longestWait = 0;
    float _idle = 0;
    int _purchases = 0;
};

} // namespace cafe::Autoplay
