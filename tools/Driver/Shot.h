#pragma once

#include "Host/OffscreenContext.h"
#include "Host/Renderer.h"

namespace cafe
{

/// What `shot` draws with, once it has been handed to the engine with `Engine::Provide`.
struct OffscreenRenderer
{
    OffscreenContext context;
    Renderer renderer;
};

} // namespace cafe
