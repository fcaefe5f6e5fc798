/*
 * Turns the command line into settings and the outcome of a program into an exit code.
 * AddLaunchOptions only binds options to the caller's struct, which is filled during parsing, so
 * the struct must outlive the parse and be read after it. ProvideCloud then acts on the folder
 * found there, and ExitCodeOf wraps the run.
 */
#include "Host/Launch.h"

#include "Engine/Services/GameServices.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <sstream>

namespace cafe
{
namespace
{

constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

glm::ivec2 ParseSize(const std::string& text)
{
    std::istringstream stream(text);
    glm::ivec2 size;
    char cross = 0;
    stream >> size.x >> cross >> size.y;
    // After "540x960" the second number reads up to the end of the text, which sets eof.
    // "540x960px" leaves letters over and "540x" fails to read. Clamping changes only a size out
    // of range: 540x32 becomes 540x64, differs from what was read and is refused.
    if (!stream || !stream.eof() || cross != 'x' || size != glm::clamp(size, ShortestSide, LongestSide))
        throw CLI::ValidationError("--size", fmt::format("must be WxH, each from {} to {}", ShortestSide, LongestSide));
    return size;
}

} // namespace

void AddLaunchOptions(CLI::App& app, LaunchOptions& options)
{
    app.add_option("--data-dir", options.engine.dataFolder, "Where the progress and the log are kept")
        ->type_name("DIR");
    app.add_option("--cloud-dir", options.cloudFolder, "A folder that serves as the cloud store")->type_name("DIR");
    // A callback and not a bound field, so that the text is checked while parsing. Without the
    // option the size stays as it was.
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.engine.screenSize = ParseSize(text); },
           "The screen in pixels, 540x960 by default")
        ->type_name("WxH");
    app.add_option("--scene", options.scene, "Open this one scene by itself")->type_name("KEY");
    app.add_flag("--verbose", options.engine.verbose, "Show the whole log on the terminal");
}

void ProvideCloud(const LaunchOptions& options)
{
    if (!options.cloudFolder.empty())
        Engine::Provide<GameServices>(std::make_unique<GameServices>(options.cloudFolder));
}

int ExitCodeOf(const std::function<void()>& program)
{
    // A limit on the size of files is then a failed write, like a full disk, and not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try
    {
        program();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "The game cannot run: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace cafe
