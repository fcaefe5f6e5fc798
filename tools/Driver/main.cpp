/*
 * Reads the options, starts the game on an engine of its own and then serves commands from
 * standard input, writing one line of JSON for each. Everything the game finds at its start, such
 * as asset folders, the cloud, a saved game and the renderer, is set up before StartGame. The loop
 * ends when the engine stops playing, the input ends or the output fails, and the engine is then
 * told to quit.
 */
#include "Driver/Driver.h"
#include "Driver/SavedGames.h"
#include "Driver/Shot.h"
#include "Game/Start.h"
#include "Host/Launch.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace cafe
{
namespace
{

struct DriverOptions : LaunchOptions
{
    std::vector<std::filesystem::path> overlays;
    std::optional<SavedGame> save;
    bool render = false;
};

void Drive(const DriverOptions& options)
{
    EngineSettings settings = options.engine;
    const std::filesystem::path assets = FindAssetFolder();
    for (const auto& overlay : options.overlays)
        settings.assetFolders.push_back(std::filesystem::absolute(overlay));
    // The overlays were added ahead of these two folders, so that their files can stand in for the
    // ones here.
    settings.assetFolders.insert(settings.assetFolders.end(), {assets.parent_path() / "tests/assets", assets});
    Engine engine(std::move(settings));
    ProvideCloud(options);
    // Write needs the running engine's preference store, so it comes after the engine is made.
    if (options.save)
        options.save->Write();
    if (options.render)
        Engine::Provide<OffscreenRenderer>(std::make_unique<OffscreenRenderer>());

    StartGame(options.scene);
    Driver& driver = Driver::Get();
    driver.RunFrames();

    // A reader that has gone away is a quit too, not a kill.
    std::signal(SIGPIPE, SIG_IGN);
    // Checking IsPlaying first means no further line is waited for after a quit. The endl flushes
    // each answer, so that a program at the other end can read it before sending its next command.
    for (std::string line; engine.IsPlaying() && std::cout && std::getline(std::cin, line);)
        std::cout << driver.Execute(line).Dump() << std::endl;
    engine.Quit();
}

} // namespace
} // namespace cafe

int main(int argc, char** argv)
{
    CLI::App app("Plays the cafe game on a simulated clock: a command a line in, a line of JSON out.", "cafe-driver");
    app.footer("Commands: wait S | touch down|move|up X Y [FINGER] | type TEXT | key backspace|enter | tap NAME |\n"
               "  age N | walk NAME | autoplay N [S] | monkey S | focus on|off | network on|off |\n"
               "  ledger FILE [KILL_AT_LINE MICROSECONDS_LATER] | shot FILE | state | quit");
    cafe::DriverOptions options;
    cafe::AddLaunchOptions(app, options);
    // get_option throws for an unknown name, so AddLaunchOptions has to come first.
    app.get_option("--data-dir")->required();
    app.add_option("--seed", options.engine.seed, "The same seed and commands give the same game");
    app.add_option("--assets", options.overlays, "A folder whose files stand in for the game's own");
    app.add_option_function<std::pair<int, int>>(
        "--saved-game",
        [&options](const auto& point) { options.save = {.level = point.first, .unlockSteps = point.second}; },
        "First write the save of a player who has reached a level and bought so many of its unlock steps");
    app.add_flag_callback(
        "--busy-cafe", [&options] { options.save = cafe::SavedGame::BusyCafe(); },
        "First write the save of the last level, all unlocked and upgraded");
    app.add_flag("--render", options.render, "Make a renderer, for shot");
    CLI11_PARSE(app, argc, argv);
    return cafe::ExitCodeOf([&] { cafe::Drive(options); });
}
