/*
 * Runs the frames of the game, keeps its clocks and takes everything down at the end. A step first
 * moves both clocks, then raises the input phase, the fixed steps that are due and the remaining
 * phases in order. Other code takes part by subscribing to phases. The time functions read the
 * current engine and throw without one. Quitting lowers a flag and raises an event; ending the
 * loop is left to the caller of `Step`.
 */
#include "Engine/Core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace cafe
{
namespace
{

std::filesystem::path LogFileIn(const std::filesystem::path& dataFolder)
{
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        throw std::system_error(error, fmt::format("Cannot make the data folder {}", dataFolder.string()));
    return dataFolder / "game.log";
}

/// Sets the lane for looks apart from the game's own draws.
constexpr std::uint64_t LooksLane = 0x6c6f6f6b73;

} // namespace

// `ScreenSize` is declared before `_settings`, so it reads the argument before that is moved from.
// The log and the random sources come later and must use `_settings`.
Engine::Engine(EngineSettings settings)
    : ScreenSize(settings.screenSize), _settings(std::move(settings)),
      _log(LogFileIn(_settings.dataFolder), _settings.verbose), _random(_settings.seed),
      _looks(_settings.seed ^ LooksLane)
{
    if (_current)
        throw std::logic_error("An engine is already running");
    _current = this;
}

Engine::~Engine()
{
    _playing = false;
    // The scenes end with this lifetime and are taken down by the destruction step.
    GetLifetime().End();
    Run(Phase::Destruction);
    detail::FreeRetired();
    while (!_systems.empty())
    {
        // Taken off the list before it is destroyed, so a system made by its destructor can be
        // appended and is destroyed in turn. The slot is cleared last: `Find` still answers during
        // the destructor.
        SystemEntry youngest = std::move(_systems.back());
        _systems.pop_back();
        youngest.system.reset();
        youngest.forget();
        detail::FreeRetired();
    }
    _current = nullptr;
}

Engine& Engine::Current()
{
    if (!_current)
        throw std::logic_error("No engine is running");
    return *_current;
}

void Engine::Step(float realSeconds)
{
    ++_frame;
    auto& [game, real] = _clocks;
    // A long stall counts as `LongestFrame` at most, and a negative time as none.
    real.delta = std::clamp(realSeconds, 0.0f, Time::LongestFrame);
    game.delta = real.delta * _timeScale;
    real.now += real.delta;
    game.now += game.delta;

    Run(Phase::Input);
    RunFixedSteps();
    for (int phase = static_cast<int>(Phase::Start); phase < static_cast<int>(Phase::Count); ++phase)
        Run(static_cast<Phase>(phase));
    detail::FreeRetired();
    _log.Flush();
}

void Engine::RunFixedSteps()
{
    float& delta = _clocks[static_cast<int>(Clock::Game)].delta;
    // During the fixed phases the game clock's delta reads as the fixed step; the frame's own is
    // put back afterwards.
    const float frameDelta = std::exchange(delta, Time::FixedStep);
    // What does not fill a step is carried over: were the step 0.02, a frame of 0.05 would run two
    // and leave 0.01.
    for (_fixedDebt += frameDelta; _fixedDebt >= Time::FixedStep; _fixedDebt -= Time::FixedStep)
    {
        Run(Phase::FixedUpdate);
        Run(Phase::Triggers);
    }
    delta = frameDelta;
}

void Engine::SetFocused(bool focused)
{
    // A repeated signal raises nothing.
    if (std::exchange(_focused, focused) == focused)
        return;
    OnFocus.Raise(focused);
    OnPause.Raise(!focused);
}

void Engine::Quit()
{
    // The flag falls before the event, so a listener that calls `Quit` again does not raise it
    // twice.
    if (std::exchange(_playing, false))
        OnQuit.Raise();
}

float Time::Delta(Clock clock)
{
    return Engine::Current()._clocks[static_cast<int>(clock)].delta;
}

double Time::Now(Clock clock)
{
    return Engine::Current()._clocks[static_cast<int>(clock)].now;
}

std::uint64_t Time::Frame()
{
    return Engine::Current()._frame;
}

float Time::Scale()
{
    return Engine::Current()._timeScale;
}

void Time::SetScale(float scale)
{
    Engine::Current()._timeScale = std::max(scale, 0.0f);
}

std::filesystem::path FindAssetFolder()
{
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    // Starts from the program's own folder, so the working directory does not matter. The walk
    // ends before the root, which has no relative path.
    for (auto folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
    {
        if (std::filesystem::is_directory(folder / "assets"))
            return folder / "assets";
    }
    throw std::runtime_error(fmt::format("There is no \"assets\" folder beside or above {}", program.string()));
}

} // namespace cafe
