/*
 * Counts timers down by the frame's time and raises their event when they run out. A looping timer
 * is reset and stays in the list, any other is dropped.
 */
#include "Game/Core/Services/CooldownService.h"

namespace cafe
{

namespace
{
// Replaces a time of exactly zero.
constexpr float ShortestCooldown = 0.01f;
}

BaseCooldown::BaseCooldown(float time, bool loop, bool global) : BaseCooldown(time, time, loop, global)
{
    // The delegated constructor stores the time left as given, so a zero would stay zero; this
    // starts it at the adjusted 0.01.
    Reset();
}

BaseCooldown::BaseCooldown(float time, float timeLeft, bool loop, bool global)
    : TimeLeft(timeLeft), _global(global), _loop(loop), _timerTime(time == 0 ? ShortestCooldown : time)
{
}

void BaseCooldown::Reset()
{
    IsCompleted = false;
    TimeLeft = _timerTime;
}

void BaseCooldown::CooldownComplete()
{
    // The flag is set before the handlers run, so a nested or repeated call does nothing until
    // Reset.
    if (std::exchange(IsCompleted, true))
        return;
    TimeLeft = 0;
    _onComplete.Raise();
}

void CooldownService::AddCooldown(BaseCooldown& cooldown)
{
    _cooldowns.emplace_back(cooldown);
}

void CooldownService::RemoveCooldown(BaseCooldown& cooldown)
{
    if (const auto entry = std::ranges::find(_cooldowns, &cooldown, &Ref<BaseCooldown>::Get); entry != _cooldowns.end())
        *entry = nullptr;
}

void CooldownService::Clear(bool systemsCooldowns)
{
    for (Ref<BaseCooldown>& entry : _cooldowns)
    {
        if (entry && (systemsCooldowns || !entry->Global()))
            entry = nullptr;
    }
}

void CooldownService::Tick()
{
    for (std::size_t i = 0; i < _cooldowns.size(); ++i) // NOLINT(modernize-loop-convert): handlers may add timers.
    {
        // The entry is looked up again by index after the call, since a handler that adds a timer
        // may move the vector's storage.
        if (_cooldowns[i] && !CountDown(*_cooldowns[i]))
            _cooldowns[i] = nullptr;
    }
    std::erase(_cooldowns, nullptr);
}

bool CooldownService::CountDown(BaseCooldown& cooldown)
{
    if (cooldown.IsPaused)
        return true;
    cooldown.TimeLeft -= Time::Delta();
    if (cooldown.TimeLeft > 0)
        return true;

    cooldown.CooldownComplete();
    if (cooldown.Loop())
        cooldown.Reset();
    return cooldown.Loop();
}

} // namespace cafe
