#include "Game/MobileAdvertisingKit/Timer/AdvertisementTimer.h"

namespace cafe
{

void AdvertisementTimer::Start(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler)
{
    _loop = loop;
    _startValue = seconds;
    if (std::exchange(_running, true))
        return;
    _currentValue = seconds;
    // The last second of a count that was only just stopped must not carry on into this one.
    _ticking.Restart(*this);
    Tick(std::move(handler)).Detach().Until(_ticking);
}

void AdvertisementTimer::Reset()
{
    _paused = false;
    _currentValue = _startValue;
}

Task<> AdvertisementTimer::Tick(std::shared_ptr<ITimerHandler> handler)
{
    while (_running)
    {
        co_await Delay(1, Clock::Real);
        --_currentValue;
        co_await WaitUntil([this] { return !_paused; });
        if (_currentValue >= 0)
            continue;
        co_await handler->Execute();
        _loop ? Reset() : Stop();
    }
}

} // namespace cafe
