#pragma once

namespace cafe
{

class Renderer;
class Window;

/// From now on SIGINT, SIGTERM and SIGHUP make `RunFrameLoop` quit in good order, so that the game saves.
void QuitOnSignals();

/// Steps and draws the running engine at its target frame rate, sleeping in between, until it quits. The game stands
/// still and silent while the window is minimised.
void RunFrameLoop(Window& window, Renderer& renderer);

} // namespace cafe
