/*
 * Advances tweens once per tween phase and ends them with their targets. A `Tween` is a handle to
 * a shared state that the runner also holds until it is no longer active. `Advance` turns frame
 * time into a position, `Seek` applies it, and `Complete` or `Stop` ends the tween. A sequence is
 * itself a tween whose `Apply` seeks its steps, which the runner skips. Handlers can run in the
 * middle of these calls and end the tween, hence the repeated checks for activity.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Engine.h"

#include <algorithm>

namespace cafe
{

using detail::TweenState;

namespace
{

class TweenRunner final : public Owner
{
public:
    TweenRunner()
    {
        Engine::Current().On(Phase::Tweens).Subscribe(*this, [this] { Step(); });
    }

    void Add(Shared<TweenState> tween) { _tweens.push_back(std::move(tween)); }

    void KillAll(const Lifetime& target)
    {
        // Handlers of `ended` may add tweens and make the vector reallocate, hence the index; the
        // count taken beforehand leaves newcomers alone.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
        {
            if (_tweens[i]->target == &target && _tweens[i]->IsActive())
                _tweens[i]->Stop();
        }
    }

private:
    void Step()
    {
        const std::array deltas{Time::Delta(Clock::Game), Time::Delta(Clock::Real)};
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
        {
            TweenState& tween = *_tweens[i];
            if (!tween.IsActive() || tween.inSequence)
                continue;
            try
            {
                tween.Advance(deltas[static_cast<int>(tween.clock)]);
            }
            catch (...)
            {
                Log::Fault(std::current_exception());
                tween.Stop();
            }
        }
        DropEnded();
    }

    // A tween that died with its target lets its awaiter go on only here, well after the destruction.
    void DropEnded()
    {
        std::erase_if(_tweens, [this](const Shared<TweenState>& tween) {
            if (!tween->IsActive())
                _ended.push_back(tween);
            return !tween->IsActive();
        });
        // Raised from a second list, since a handler may add to `_tweens`.
        for (const auto& tween : _ended)
            tween->ended.Raise();
        _ended.clear();
    }

    std::vector<Shared<TweenState>> _tweens;
    std::vector<Shared<TweenState>> _ended;
};

class SequenceState final : public TweenState
{
public:
    SequenceState() : TweenState(0) { ease = Ease::Linear; }

    // Appending 1 s, joining 2 s and appending 0.5 s gives starts of 0, 0 and 2 and a length of
    // 2.5: a joined step shares the last start, and an appended one waits for the longest so far.
    void Add(const Shared<TweenState>& tween, bool afterTheRest)
    {
        if (afterTheRest)
            _lastStart = duration;
        tween->inSequence = true;
        _steps.push_back({tween, _lastStart});
        duration = std::max(duration, _lastStart + tween->duration);
    }

    void Apply(float way) override
    {
        const float time = way * duration;
        // Later steps are wound back first, so that the earliest has the last word on a shared target.
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step)
        {
            if (step->tween->IsActive() && time < step->start && step->tween->elapsed > 0)
                step->tween->Seek(0);
        }
        for (const Step& step : _steps)
        {
            TweenState& tween = *step.tween;
            // Cut to the step's exact length, so the comparison below can tell its end. A step
            // already at that time is skipped and does not complete twice; `begun` lets a step of
            // no length run once.
            const float local = std::min(time - step.start, tween.duration);
            if (!tween.IsActive() || local < 0 || (tween.begun && local == tween.elapsed))
                continue;
            tween.Seek(local);
            if (local == tween.duration)
                tween.completed.Raise();
        }
    }

private:
    struct Step
    {
        Shared<TweenState> tween;
        float start;
    };

    void OnCancelled() override
    {
        for (const Step& step : _steps)
            step.tween->Cancel();
    }

    std::vector<Step> _steps;
    float _lastStart = 0;
};

} // namespace

void TweenState::Seek(float time)
{
    if (!std::exchange(begun, true))
        Begin();
    elapsed = time;
    // A tween of no length goes straight to its end instead of dividing by zero.
    Apply(duration > 0 ? Eased(ease, time / duration) : 1);
    if (IsActive())
        updated.Raise();
}

void TweenState::Advance(float seconds)
{
    // Sums of frame times fall a hair short of round durations.
    constexpr float Tolerance = 1e-5f;
    if (direction > 0 && elapsed + seconds >= duration - Tolerance)
    {
        Complete();
    }
    else if (direction != 0)
    {
        const float time = std::max(elapsed + seconds * static_cast<float>(direction), 0.0f);
        if (direction < 0 && time == 0)
            direction = 0;
        Seek(time);
    }
}

void TweenState::Complete()
{
    // Set before `Seek`, so that an update handler that restarts a reusable tween is not
    // overruled.
    direction = 0;
    Seek(duration);
    // `Apply` or a handler may have ended it meanwhile, and then it does not count as completed.
    if (!IsActive())
        return;
    // Cancelled before the events, so handlers find it ended; a reusable one stays active for
    // `Restart`.
    if (!reusable)
        Cancel();
    completed.Raise();
    ended.Raise();
}

void TweenState::Stop()
{
    Cancel();
    ended.Raise();
}

Tween::Tween(Lifetime& target, TweenState* state) : _state(state)
{
    state->target = &target;
    state->TieTo(target);
    Engine::System<TweenRunner>().Add(_state);
}

Tween Tween::SetEase(Ease ease) const
{
    if (IsActive())
        _state->ease = ease;
    return *this;
}

Tween Tween::Unscaled() const
{
    if (IsActive())
        _state->clock = Clock::Real;
    return *this;
}

Tween Tween::OnUpdate(Lifetime& lifetime, Handler<> handler) const
{
    if (IsActive())
        _state->updated.Subscribe(lifetime, std::move(handler));
    return *this;
}

Tween Tween::OnComplete(Lifetime& lifetime, Handler<> handler) const
{
    if (IsActive())
        _state->completed.Subscribe(lifetime, std::move(handler));
    return *this;
}

// The callbacks may overwrite the handle that these two are called on; the runner keeps the state alive meanwhile.
void Tween::Kill() const
{
    if (IsActive())
        _state->Stop();
}

void Tween::KillWithCompletion() const
{
    if (!IsActive())
        return;
    _state->reusable = false;
    _state->Complete();
}

Tween Tween::Reusable() const
{
    if (IsActive())
    {
        _state->reusable = true;
        _state->direction = 0;
    }
    return *this;
}

void Tween::Restart() const
{
    if (!IsActive())
        return;
    _state->direction = 1;
    // `Begin` runs once per tween, so a replay keeps the starting point of the first run.
    _state->Seek(0);
}

void Tween::SmoothRewind() const
{
    if (IsActive())
        _state->direction = _state->begun ? -1 : 0;
}

Stream<> Tween::AsStream() const
{
    // The copied handle keeps the state alive as long as the stream. A tween that is over calls
    // the handler at once, so awaiting it does not wait.
    return Stream<>([tween = *this](Lifetime& lifetime, Handler<> handler) {
        if (tween.IsActive())
            return tween._state->ended.Subscribe(lifetime, std::move(handler));
        handler();
        return Subscription();
    });
}

Sequence::Sequence(Lifetime& owner) : Tween(owner, new SequenceState)
{
}

Sequence& Sequence::Append(const Tween& tween)
{
    // The cast holds because the constructor makes no other kind of state. A tween that has ended
    // is passed over and takes up no time.
    if (IsActive() && tween.IsActive())
        static_cast<SequenceState&>(*_state).Add(tween._state, true);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (IsActive() && tween.IsActive())
        static_cast<SequenceState&>(*_state).Add(tween._state, false);
    return *this;
}

void Tweens::KillAll(const Lifetime& target)
{
    Engine::System<TweenRunner>().KillAll(target);
}

} // namespace cafe
