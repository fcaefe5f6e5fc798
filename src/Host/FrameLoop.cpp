/*
 * Paces the game and turns signals into an orderly end. A signal handler only raises a flag, which
 * the loop reads once a round to tell the engine to quit; the loop itself returns when the engine
 * no longer plays. Waiting comes first in a round, then window events, then the checks for the
 * end, and only then a step and a picture.
 */
#include "Host/FrameLoop.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Engine.h"
#include "Host/Renderer.h"
#include "Host/Window.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace cafe
{
namespace
{

using WallClock = std::chrono::steady_clock;

constexpr int MinimisedRate = 10;

std::atomic<bool> quitSignalled = false;

class FramePacer
{
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last. Lost time is not made up for.
    float AwaitFrame(int rate)
    {
        // At 10 frames a second the period is 100 ms. Work that ends 30 ms after the last due time
        // sleeps for 70; work that ends after 250 is due at once, and the next period counts from
        // there, so no burst of frames follows. A rate below 1 counts as 1, which avoids dividing
        // by zero.
        _due = std::max(_due + WallClock::duration(std::chrono::seconds(1)) / std::max(rate, 1), WallClock::now());
        std::this_thread::sleep_until(_due);
        const auto now = WallClock::now();
        // The exchange stores the new time and hands back the old one, so the result covers both
        // work and sleep.
        return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
    }

private:
    WallClock::time_point _last = WallClock::now();
    WallClock::time_point _due = _last;
};

} // namespace

void QuitOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { quitSignalled = true; });
}

void RunFrameLoop(Window& window, Renderer& renderer)
{
    Engine& engine = Engine::Current();
    FramePacer pacer;
    while (true)
    {
        const float seconds = pacer.AwaitFrame(window.IsMinimised() ? MinimisedRate : engine.TargetFrameRate);
        window.PumpEvents();
        if (quitSignalled)
            engine.Quit();
        if (!engine.IsPlaying())
            return;

        if (!window.IsMinimised())
        {
            engine.Step(seconds);
            Guarded([&] {
                renderer.Draw();
                renderer.Present(window.SizeInPixels());
            });
            window.Swap();
        }
        else if (auto* output = Engine::Find<IAudioOutput>())
        {
            output->Sound({});
        }
    }
}

} // namespace cafe
