#pragma once

#include "Engine/Core/Engine.h"

namespace CLI
{
class App;
}

// What the game's and the driver's `main` have in common.
namespace cafe
{

struct LaunchOptions
{
    EngineSettings engine;
    std::filesystem::path cloudFolder;
    std::string scene;
};

/// --data-dir, --cloud-dir, --size, --scene and --verbose.
void AddLaunchOptions(CLI::App& app, LaunchOptions& options);

/// Makes the running engine's game services available, if the options name a cloud folder.
void ProvideCloud(const LaunchOptions& options);

/// Runs `program`. An exception out of it is told on the terminal and is a failure.
int ExitCodeOf(const std::function<void()>& program);

} // namespace cafe
