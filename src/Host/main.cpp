/*
 * Reads the command line, sets up the engine and its services, and runs the game until the frame
 * loop ends. Play creates the engine before the window, which reports its size to it, and the
 * window before the renderer. They are destroyed in the opposite order, so the renderer goes while
 * the window still exists, and the engine goes last.
 */
#include "Engine/Localisation/Localisation.h"
#include "Game/Start.h"
#include "Host/FrameLoop.h"
#include "Host/Launch.h"
#include "Host/Renderer.h"
#include "Host/Speaker.h"
#include "Host/SystemNetwork.h"
#include "Host/Window.h"

#include <CLI/CLI.hpp>

#include <random>

namespace cafe
{
namespace
{

constexpr auto Title = "Sunny Cafe";

// The first variable that is set and not empty wins: an empty LC_ALL with LANG=ru_RU.UTF-8 gives
// "ru_RU.UTF-8".
std::string_view DeviceLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    }
    return "C";
}

void Play(const LaunchOptions& options, Window::Sizing sizing)
{
    QuitOnSignals();
    EngineSettings settings = options.engine;
    if (settings.dataFolder.empty())
        settings.dataFolder = UserDataFolder("cafe");
    settings.assetFolders = {FindAssetFolder()};
    settings.seed = std::random_device()();
    Engine engine(std::move(settings));

    Window window(Title, engine.ScreenSize.Value(), sizing);
    Renderer renderer;
    Engine::Provide<INetwork>(std::make_unique<SystemNetwork>());
    Localisation::Get().SetDeviceLocale(DeviceLocale());
    ProvideCloud(options);
    if (auto speaker = Speaker::Open())
        Engine::Provide<IAudioOutput>(std::move(speaker));
    else
        Log::Warning("There is no audio device: the game plays silently");

    StartGame(options.scene);
    RunFrameLoop(window, renderer);
}

} // namespace
} // namespace cafe

int main(int argc, char** argv)
{
    using Sizing = cafe::Window::Sizing;

    CLI::App app("Run a cafe. Drag anywhere to steer; the mouse is your finger.", "cafe");
    cafe::LaunchOptions options;
    cafe::AddLaunchOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    // A size named by the player is kept exactly; the default one may shrink to fit the desktop.
    return cafe::ExitCodeOf(
        [&] { cafe::Play(options, app.count("--size") ? Sizing::Exact : Sizing::ShrinkToDesktop); });
}
