#pragma once

#include "Bench/Bench.h"
#include "Driver/Driver.h"
#include "Driver/SavedGames.h"

#include <chrono>

namespace cafe
{

class Stopwatch
{
public:
    double Microseconds() const { return std::chrono::duration<double, std::micro>(Now() - _start).count(); }
    double Milliseconds() const { return Microseconds() / 1000; }

private:
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

    std::chrono::steady_clock::time_point _start = Now();
};

/// What the engine's frames cost, without the driver's own work between them.
struct FrameCosts
{
    double Percentile(double share) const;
    double TotalMilliseconds() const;
    double AllocationsPerFrame() const;

    std::vector<double> microseconds;
    std::size_t allocations = 0;
};

/// The whole game on a data folder of its own, played by touch.
class BenchGame
{
public:
    /// Runs to the home screen.
    explicit BenchGame(const SavedGame& save = SavedGame::BusyCafe());

    /// Throws when the command is refused.
    void Do(std::string_view command);
    void RunUntilShown(std::string_view screen);
    void OpenLevelsScreen();
    void EnterLevel();
    /// Lets the autoplayer work in the cafe.
    void Work(float seconds);

    /// Times the frames that `play` runs. Throws if the game had a fault.
    FrameCosts Measure(const std::function<void()>& play);

private:
    TempFolder _folder;
    Engine _engine;
    int _level;
};

} // namespace cafe
