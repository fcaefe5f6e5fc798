#pragma once

#include "Driver/Arguments.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"

/// Makes `function` the command `name`. Like `REGISTER_TYPE`, it stands beside the function.
#define REGISTER_COMMAND(name, function)                                                                               \
    static const bool function##IsRegistered = ::cafe::Driver::Register(name, function)
/// Lets `function` add its fields to the answer of `state`.
#define REGISTER_STATE(function) static const bool function##IsRegistered = ::cafe::Driver::Register(function)

namespace cafe
{

/// Plays the running engine on a simulated 60 Hz clock, by lines of text. It changes the game only as a player could:
/// by touches, the keyboard and the application's signals.
class Driver final : public Owner
{
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// Adds what it has to tell to `answer`, and fails by throwing.
    using Command = void (*)(Driver& driver, Arguments& arguments, Json& answer);
    using StateReporter = void (*)(Json& state);

    static bool Register(std::string_view name, Command command);
    static bool Register(StateReporter reporter);

    /// The run's one driver.
    static Driver& Get();

    /// Never throws: the answer holds "ok", and "error" when that is false.
    Json Execute(std::string_view line);
    Json State() const;

    void RunFrames(long count = 1);
    void RunFor(float seconds);

    /// Runs the frame in which the game learns of it.
    void Send(Touch touch);
    /// Down and up again, with a finger that is not on the screen.
    void Tap(Vec2 point);
    /// Throws when no control of that object name is visible, or it is covered.
    void Tap(std::string_view control);
    int FreeFinger() const;

    /// Around every frame that it runs.
    Event<> OnFrameBegin;
    Event<> OnFrameEnd;

    /// For the driver's own choices, which must not disturb the game's.
    RandomSource Dice{~Engine::Current().Settings().seed};
};

} // namespace cafe
