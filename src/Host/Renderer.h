#pragma once

#include "Engine/Graphics/Texture.h"

namespace cafe
{

/// What one frame cost, over all its passes.
struct FrameStatistics
{
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running engine's world and interface with OpenGL ES 3. A context must be current from its making to its
/// end; the window needs no depth buffer and no multisampling. It may outlast an engine.
class Renderer
{
public:
    /// Throws, with a message for the player, when the context cannot do what is needed.
    Renderer();
    ~Renderer();

    /// Draws a frame at the engine's screen size, into a picture of its own.
    FrameStatistics Draw();
    /// Copies that picture to the window's framebuffer, whose size in pixels is given.
    void Present(glm::ivec2 windowSize);
    /// Waits until the picture is complete, for timing.
    void Finish();

    Bitmap ReadPicture();
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file);

private:
    class Passes;
    std::unique_ptr<Passes> _passes;
};

} // namespace cafe
