#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tween/Ease.h"

namespace cafe
{

class SceneObject;

namespace detail
{

/// The progress of one tween. Subclasses say what it moves.
class TweenState : public Binding
{
public:
    explicit TweenState(float seconds) : duration(seconds) {}

    /// Runs at the first step, not at creation: a tween starts from where its target is by then.
    virtual void Begin() {}
    virtual void Apply(float way) = 0;

    void Advance(float seconds);
    void Seek(float time);
    void Complete();
    void Stop();

    float duration;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    int direction = 1; ///< -1 while rewinding, 0 while paused.
    bool begun = false;
    bool reusable = false;
    bool inSequence = false;
    const Lifetime* target = nullptr;
    Event<> updated;
    Event<> completed;
    Event<> ended;
};

template <class T, class Get, class Set> class ValueTween final : public TweenState
{
public:
    ValueTween(Get get, Set set, T to, float seconds)
        : TweenState(seconds), _get(std::move(get)), _set(std::move(set)), _to(to)
    {
    }

    void Begin() override { _from = _get(); }
    void Apply(float way) override { _set(way == 1 ? _to : Lerp(_from, _to, way)); }

private:
    Get _get;
    Set _set;
    T _from{};
    T _to;
};

} // namespace detail

/// A handle on a running animation of a value. It dies with its target; dropping the handle changes nothing, and every
/// operation on an ended or empty one does nothing. Awaiting it resumes when it has completed or was killed.
class Tween
{
public:
    Tween() = default;
    Tween(Lifetime& target, detail::TweenState* state);

    bool IsActive() const { return _state && _state->IsActive(); }

    Tween SetEase(Ease ease) const;
    /// Runs on real time, whatever the time scale.
    Tween Unscaled() const;
    Tween OnUpdate(Lifetime& lifetime, Handler<> handler) const;
    Tween OnComplete(Lifetime& lifetime, Handler<> handler) const;

    /// Stops where it is; the completion callbacks do not run.
    void Kill() const;
    /// Jumps to the end and runs the completion callbacks.
    void KillWithCompletion() const;

    /// Waits at its start for `Restart`, and stays when it has reached either end.
    Tween Reusable() const;
    void Restart() const;
    /// Plays backwards from where it stands.
    void SmoothRewind() const;

    Stream<> AsStream() const;

protected:
    friend class Sequence;

    Shared<detail::TweenState> _state;
};

/// Tweens played as one, on the sequence's clock.
class Sequence : public Tween
{
public:
    explicit Sequence(Lifetime& owner);

    /// Starts after everything added so far.
    Sequence& Append(const Tween& tween);
    /// Starts together with the one appended last.
    Sequence& Join(const Tween& tween);
};

namespace Tweens
{

/// Any float, vector, colour or rotation, from whatever `get` answers at the first step. `get` and `set` may only
/// touch what lives as long as `target`.
template <class T, class Get, class Set> Tween To(Lifetime& target, Get get, Set set, T to, float seconds)
{
    return Tween(target, new detail::ValueTween<T, Get, Set>(std::move(get), std::move(set), to, seconds));
}

template <class T, class Set> Tween Value(Lifetime& target, T from, T to, float seconds, Set set)
{
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
/// One arc that rises `power` metres above the straight way.
Tween Jump(SceneObject& object, Vec3 to, float power, float seconds);
Tween LocalJump(SceneObject& object, Vec3 to, float power, float seconds);
/// To Euler angles, by the shortest way.
Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);

void KillAll(const Lifetime& target);

} // namespace Tweens

} // namespace cafe
