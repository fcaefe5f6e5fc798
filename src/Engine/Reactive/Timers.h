#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Reactive/Stream.h"

// The streams of the frame loop. Subscribe to one for a callback, or `co_await` it in a task.
namespace cafe
{

/// Fires once after so many seconds, and never in the frame in which it was armed.
Stream<> Delay(float seconds, Clock clock = Clock::Game);
/// Fires once in the next frame.
Stream<> NextFrame();
/// Fires after every so many seconds, at most once a frame.
Stream<> Every(float seconds, Clock clock = Clock::Game);

Stream<> EveryFrame(Phase phase = Phase::Update);
inline Stream<> EveryLateFrame()
{
    return EveryFrame(Phase::LateUpdate);
}
inline Stream<> EveryFixedStep()
{
    return EveryFrame(Phase::FixedUpdate);
}

/// Fires once: at once if `condition` holds, else in the first frame in which it does.
Stream<> WaitUntil(std::function<bool()> condition);

} // namespace cafe
