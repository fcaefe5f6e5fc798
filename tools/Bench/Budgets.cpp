#include "Bench/Budgets.h"

#include "Bench/BenchGame.h"
#include "Driver/Running.h"
#include "Driver/Shot.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Scene/Templates.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/Start.h"

#include <sys/resource.h>

#include <thread>

namespace cafe
{
namespace
{

constexpr std::pair<std::string_view, double> Budgets[] = {
    {"frame_median_us", 250}, {"frame_p99_us", 1000}, {"allocations_per_frame", 10},
    {"draw_calls", 150},      {"triangles", 100000},  {"software_frame_ms", 50},
    {"start_ms", 1000},       {"level_load_ms", 300}, {"screen_load_ms", 8},
    {"headless_rss_mb", 80}};

/// Long enough for every table to fill.
constexpr float OpeningTime = 120;

void OpenBusyCafe(BenchGame& game)
{
    game.OpenLevelsScreen();
    game.EnterLevel();
    game.Work(OpeningTime);
}

/// The dearest frame of a second visit to each of the large screens, the way back to the main screen included.
double ScreenLoadMilliseconds(BenchGame& game)
{
    const std::pair<const char*, const char*> visits[] = {
        {"HeroDesk", "UpgradePlayerScreen"}, {"PropsDesk", "UpgradePropsScreen"}, {"Wardrobe", "HatSetScreen"}};
    double dearest = 0;
    for (int round = 0; round < 2; ++round)
    {
        dearest = 0;
        for (const auto& visit : visits)
        {
            game.Do(fmt::format("walk {}/Pad", visit.first));
            const FrameCosts costs = game.Measure([&] {
                game.RunUntilShown(visit.second);
                game.Do("wait 1");
                game.Do("tap CloseButton");
                game.RunUntilShown("MainGameModeScreen");
            });
            dearest = std::max(dearest, costs.Percentile(1) / 1000);
        }
    }
    return dearest;
}

void MeasureLoading(Json& figures)
{
    BenchGame game;
    game.OpenLevelsScreen();
    figures["level_load_ms"] = game.Measure([&] { game.EnterLevel(); }).TotalMilliseconds();
    figures["screen_load_ms"] = ScreenLoadMilliseconds(game);
}

/// A guest who strolls from one random place of the level to the next.
void AddStroller()
{
    const auto anywhere = [] {
        const NavSurface& surface = *NavSurface::Current();
        const Vec2 reach = surface.Size / 2.0f;
        for (;;)
        {
            const Vec3 offset(Random::Float(-reach.x, reach.x), 0, Random::Float(-reach.y, reach.y));
            if (const auto point = surface.NearestPoint(surface.Object().Position() + offset))
                return *point;
        }
    };
    auto& agent = Templates::Get("templates/actors/client").Clone().Get<NavAgent>();
    agent.Warp(anywhere());
    EveryFrame().Subscribe(agent, [&agent, anywhere] {
        if (!agent.IsMoving())
            agent.SetDestination(anywhere());
    });
}

void MeasureHeadless(Json& figures)
{
    BenchGame game;
    OpenBusyCafe(game);
    const FrameCosts costs = game.Measure([&] { game.Work(600); });
    figures["frame_median_us"] = costs.Percentile(0.5);
    figures["frame_p99_us"] = costs.Percentile(0.99);
    figures["allocations_per_frame"] = costs.AllocationsPerFrame();

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    figures["headless_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;

    // Most of the cafe's own people sit at any moment, so the crowds are made of as many again who never rest.
    const auto actors = std::ssize(Scenes::FindAll<NavAgent>());
    long present = 0;
    for (const int times : {1, 2, 4, 8})
    {
        for (; present < actors * times; ++present)
            AddStroller();
        const double median = game.Measure([&] { game.Work(30); }).Percentile(0.5);
        figures["crowds"].Items().push_back(Json::Object{{"actors", present}, {"frame_median_us", median}});
    }
}

/// From nothing to the home screen, as the window does it: every frame is drawn and waits for its turn.
double StartMilliseconds()
{
    const TempFolder folder;
    const Stopwatch watch;
    Engine engine(BenchSettings(folder));
    Renderer& renderer = Engine::Provide<OffscreenRenderer>(std::make_unique<OffscreenRenderer>()).renderer;
    StartGame();
    for (float elapsed = BenchFrameTime; !Running::Get<IUiScreenService>().IsShowing<IUiScreen>();)
    {
        const Stopwatch frame;
        engine.Step(elapsed);
        renderer.Draw();
        renderer.Finish();
        std::this_thread::sleep_for(std::chrono::duration<double>(BenchFrameTime - frame.Milliseconds() / 1000));
        elapsed = static_cast<float>(frame.Milliseconds() / 1000);
    }
    return watch.Milliseconds();
}

/// Pictures from all over the cafe, as the hero goes about: the most calls and triangles, and the median time.
void MeasureDrawing(Json& figures)
{
    constexpr int FramesBetweenPictures = 30;
    BenchGame game;
    OpenBusyCafe(game);
    Renderer& renderer = Engine::Provide<OffscreenRenderer>(std::make_unique<OffscreenRenderer>()).renderer;
    FrameStatistics most;
    FrameCosts costs;
    Lifetime drawing;
    Driver::Get().OnFrameEnd.Subscribe(drawing, [&] {
        if (Time::Frame() % FramesBetweenPictures != 0)
            return;
        const Stopwatch watch;
        const FrameStatistics drawn = renderer.Draw();
        renderer.Finish();
        costs.microseconds.push_back(watch.Microseconds());
        most = {std::max(most.drawCalls, drawn.drawCalls), std::max(most.triangles, drawn.triangles)};
    });
    game.Work(60);
    figures["draw_calls"] = most.drawCalls;
    figures["triangles"] = most.triangles;
    figures["software_frame_ms"] = costs.Percentile(0.5) / 1000;
}

} // namespace

Json MeasureBudgets()
{
    // Memory is read before anything is drawn.
    Json figures;
    MeasureLoading(figures);
    MeasureHeadless(figures);
    figures["start_ms"] = StartMilliseconds();
    MeasureDrawing(figures);
    return figures;
}

void PrintBudgets(const Json& figures)
{
    fmt::print("{:<24}{:>10}{:>10}\n", "", "measured", "budget");
    for (const auto& [key, budget] : Budgets)
    {
        const double measured = figures.At(key).AsNumber();
        fmt::print("{:<24}{:>10.1f}{:>10}{}\n", key, measured, budget, measured > budget ? "  OVER" : "");
    }
    fmt::print("\n{:<24}{:>10}\n", "walking actors", "frame, us");
    for (const Json& crowd : figures.At("crowds").Items())
        fmt::print("{:<24}{:>10.1f}\n", crowd.At("actors").AsInteger(), crowd.At("frame_median_us").AsNumber());
}

} // namespace cafe
