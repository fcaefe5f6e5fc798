#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// What an `AdvertisementTimer` does when its time is up. Make one with `Share`.
class ITimerHandler : public virtual Interface
{
public:
    virtual void Initialize() = 0;
    /// The timer does not count until this has ended.
    virtual Task<> Execute() = 0;
};

/// Counts whole seconds of real time down, and runs a handler when they have dropped below zero.
class AdvertisementTimer final : public Owner
{
public:
    /// A timer that is running keeps its count and its handler.
    void Start(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler);
    /// A second that has begun is still counted, after either of these.
    void Pause() { _paused = _running; }
    void Stop() { _running = _paused = false; }
    void Unpause() { _paused = false; }
    void Reset();

private:
    Task<> Tick(std::shared_ptr<ITimerHandler> handler);

    Lifetime _ticking;
    bool _running = false;
    bool _paused = false;
    bool _loop = false;
    int _currentValue = 0;
    int _startValue = 0;
};

} // namespace cafe
