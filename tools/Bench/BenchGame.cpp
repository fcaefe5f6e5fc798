/*
 * Plays a saved game through driver commands and records what each frame costs. The constructor
 * writes the save and reaches the home screen; from there the levels screen must be opened before
 * a level is entered. `Measure` wraps any such play and collects times and allocations from the
 * driver's frame events.
 */
#include "Bench/BenchGame.h"

#include "Driver/Running.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/Start.h"

#include <numeric>

namespace cafe
{

double FrameCosts::Percentile(double share) const
{
    std::vector<double> sorted = microseconds;
    std::sort(sorted.begin(), sorted.end());
    // The nearest rank is taken, without interpolation: for 101 frames a share of 0.99 picks index
    // 99, and a share of 1 the dearest frame.
    return sorted.at(std::lround(share * static_cast<double>(sorted.size() - 1)));
}

double FrameCosts::TotalMilliseconds() const
{
    return std::accumulate(microseconds.begin(), microseconds.end(), 0.0) / 1000;
}

double FrameCosts::AllocationsPerFrame() const
{
    return static_cast<double>(allocations) / static_cast<double>(microseconds.size());
}

// The folder is declared before the engine, so it exists when the settings are made and outlasts
// the engine.
BenchGame::BenchGame(const SavedGame& save) : _engine(BenchSettings(_folder)), _level(save.level)
{
    save.Write();
    StartGame();
    RunUntilShown("HomeScreen");
}

void BenchGame::Do(std::string_view command)
{
    const Json answer = Driver::Get().Execute(command);
    if (!answer.At("ok").AsBool())
        throw std::runtime_error(fmt::format("{}: {}", command, answer.At("error").AsString()));
}

void BenchGame::RunUntilShown(std::string_view screen)
{
    constexpr int Patience = 600;
    const auto& screens = Running::Get<IUiScreenService>();
    // A screen must be showing before it is dereferenced. One that is already up costs no frame;
    // otherwise the wait ends after 600.
    for (int frames = 0; !screens.IsShowing<IUiScreen>() || OwnerOf(*screens.CurrentScreen()).ClassName() != screen;
         ++frames)
    {
        if (frames == Patience)
            throw std::runtime_error(fmt::format("{} did not come up", screen));
        Driver::Get().RunFrames();
    }
}

void BenchGame::OpenLevelsScreen()
{
    Do("tap PlayButton");
    RunUntilShown("LevelsScreen");
    // The last levels lie below the screen's edge.
    for (const char* command : {"touch down 270 200", "touch move 270 500", "touch move 270 900", "touch up 270 900"})
        Do(command);
    Do("wait 2");
}

void BenchGame::EnterLevel()
{
    Do(fmt::format("tap Level{}", _level));
    RunUntilShown("MainGameModeScreen");
}

void BenchGame::Work(float seconds)
{
    // It gives up when the time is over, as it should: this gate cannot be paid off.
    const double end = Time::Now(Clock::Real) + seconds;
    const Json answer = Driver::Get().Execute(fmt::format("autoplay {} {}", _level, seconds));
    if (Time::Now(Clock::Real) < end)
        throw std::runtime_error(fmt::format("The autoplayer stopped early: {}", answer.Dump()));
}

FrameCosts BenchGame::Measure(const std::function<void()>& play)
{
    FrameCosts costs;
    Stopwatch watch;
    std::size_t allocationsBefore = 0;
    // Declared after the values that the callbacks capture, so it is destroyed before them.
    Lifetime measuring;
    Driver::Get().OnFrameBegin.Subscribe(measuring, [&] {
        allocationsBefore = AllocationCount();
        watch = {};
    });
    Driver::Get().OnFrameEnd.Subscribe(measuring, [&] {
        // The time is read first and the sample stored last, which keeps this bookkeeping and the
        // growth of the list out of the frame's figures.
        const double microseconds = watch.Microseconds();
        costs.allocations += AllocationCount() - allocationsBefore;
        costs.microseconds.push_back(microseconds);
    });
    play();
    if (_engine.GetLog().FaultCount() > 0)
        throw std::runtime_error("The game had a fault");
    return costs;
}

} // namespace cafe
