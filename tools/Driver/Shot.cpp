/*
 * Draws one picture with the OffscreenRenderer the engine was given, saves it to the named file
 * and answers with the draw calls and triangles of that same picture; without a renderer it
 * throws.
 */
#include "Driver/Shot.h"

#include "Driver/Driver.h"

namespace cafe
{
namespace
{

void ShotCommand(Driver&, Arguments& arguments, Json& answer)
{
    const std::filesystem::path file = arguments.Rest();
    auto* offscreen = Engine::Find<OffscreenRenderer>();
    if (!offscreen)
        throw std::runtime_error("A shot needs --render");
    const FrameStatistics statistics = offscreen->renderer.Draw();
    offscreen->renderer.SavePng(file);
    answer["drawCalls"] = statistics.drawCalls;
    answer["triangles"] = statistics.triangles;
}

} // namespace

REGISTER_COMMAND("shot", ShotCommand);

} // namespace cafe
