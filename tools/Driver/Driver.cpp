/*
 * Keeps the registries of commands and state reporters, and runs the engine frame by frame on
 * behalf of commands. Execute looks up a line's first word and hands the remaining ones to that
 * command, which gets time to pass through RunFrames, RunFor or Send.
 */
#include "Driver/Driver.h"

namespace cafe
{
namespace
{

auto& Commands()
{
    // Built on first use, as registrations run during static initialisation, whose order across
    // source files is not fixed. The keys are views, so names must outlive the map, as literals
    // do.
    static std::map<std::string_view, Driver::Command> commands;
    return commands;
}

auto& StateReporters()
{
    static std::vector<Driver::StateReporter> reporters;
    return reporters;
}

Driver::Command CommandNamed(std::string_view name)
{
    if (const auto found = Commands().find(name); found != Commands().end())
        return found->second;
    std::string known;
    for (const auto& command : Commands())
        known += fmt::format(" {}", command.first);
    throw std::invalid_argument(fmt::format("There is no command \"{}\". There are:{}", name, known));
}

} // namespace

bool Driver::Register(std::string_view name, Command command)
{
    // A name that is already taken keeps its first command, and the result is false.
    return Commands().emplace(name, command).second;
}

bool Driver::Register(StateReporter reporter)
{
    StateReporters().push_back(reporter);
    return true;
}

Driver& Driver::Get()
{
    return Engine::System<Driver>();
}

Json Driver::Execute(std::string_view line)
{
    Json answer;
    answer["ok"] = true;
    try
    {
        if (!Engine::Current().IsPlaying())
            throw std::runtime_error("The game has quit");
        Arguments arguments(line);
        // An empty line is looked up as an empty name, so that Word is not asked for a word that
        // is not there.
        CommandNamed(arguments.IsEmpty() ? "" : arguments.Word())(*this, arguments, answer);
    }
    catch (const std::exception& error)
    {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

Json Driver::State() const
{
    Json state;
    for (const StateReporter report : StateReporters())
        report(state);
    return state;
}

void Driver::RunFrames(long count)
{
    for (; count > 0; --count)
    {
        OnFrameBegin.Raise();
        Engine::Current().Step(FrameTime);
        OnFrameEnd.Raise();
    }
}

void Driver::RunFor(float seconds)
{
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.02 are one and 0.008 are none.
    RunFrames(std::lround(seconds / FrameTime));
}

void Driver::Send(Touch touch)
{
    Input::Get().Feed(touch);
    RunFrames();
}

} // namespace cafe
