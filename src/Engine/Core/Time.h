#pragma once

#include <cstdint>

namespace cafe
{

/// Game time follows the time scale; real time does not. Both are counted from frames, never from a wall clock.
enum class Clock
{
    Game,
    Real
};

/// The steps of a frame, in order. Drawing is the host's, after the last.
enum class Phase
{
    Input,
    FixedUpdate, ///< Repeated with `Triggers` for every fixed step that is due.
    Triggers,
    Start,
    Update,
    Timers,
    Tweens,
    Agents,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    Audio,
    Destruction,
    Count
};

/// All times are in seconds.
namespace Time
{

inline constexpr float FixedStep = 0.02f;
/// A stall counts as no longer than this, so nothing is teleported.
inline constexpr float LongestFrame = 0.1f;

float Delta(Clock clock = Clock::Game);
double Now(Clock clock = Clock::Game);
std::uint64_t Frame();
float Scale();
void SetScale(float scale);

} // namespace Time

} // namespace cafe
