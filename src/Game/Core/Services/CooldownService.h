#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class ITimerIndicator : public virtual Interface
{
public:
    virtual const Event<>& OnComplete() const = 0;
    virtual float GetCooldownTime() const = 0;
    virtual float GetLeftTime() const = 0;
};

/// A timer that the cooldown service counts down. Whoever made it owns it; it leaves the service when it ends.
class BaseCooldown : public virtual ITimerIndicator, public Owner
{
public:
    BaseCooldown(float time, bool loop, bool global);
    BaseCooldown(float time, float timeLeft, bool loop, bool global);

    const Event<>& OnComplete() const override { return _onComplete; }
    float GetCooldownTime() const override { return _timerTime; }
    float GetLeftTime() const override { return TimeLeft; }

    bool Loop() const { return _loop; }
    /// A global timer survives a partial clear.
    bool Global() const { return _global; }

    void Pause() { IsPaused = true; }
    void Unpause() { IsPaused = false; }
    void Reset();
    virtual void CooldownComplete();

    float TimeLeft;
    bool IsCompleted = false;
    bool IsPaused = false;

private:
    Event<> _onComplete;
    bool _global;
    bool _loop;
    float _timerTime;
};

class ICooldownService : public virtual Interface
{
public:
    virtual void AddCooldown(BaseCooldown& cooldown) = 0;
    virtual void RemoveCooldown(BaseCooldown& cooldown) = 0;
    /// Global timers go only with `systemsCooldowns`.
    virtual void Clear(bool systemsCooldowns) = 0;
};

class CooldownService final : public virtual ICooldownService, public virtual ITickEntry, public Owner
{
public:
    void AddCooldown(BaseCooldown& cooldown) override;
    void RemoveCooldown(BaseCooldown& cooldown) override;
    void Clear(bool systemsCooldowns) override;
    void Tick() override;

private:
    /// Answers whether the timer stays in the list.
    static bool CountDown(BaseCooldown& cooldown);

    /// Removal only empties an entry, since handlers add and remove timers in the middle of a tick.
    std::vector<Ref<BaseCooldown>> _cooldowns;
};

} // namespace cafe
