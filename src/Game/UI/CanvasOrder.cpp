/*
 * Registers the canvas layer components and their settings assets with the engine.
 */
#include "Game/UI/CanvasOrder.h"

namespace cafe
{

REGISTER_TYPE(CanvasForegroundBackgroundSettings);
REGISTER_TYPE(CanvasForegroundBackgroundController);
REGISTER_TYPE(CanvasSortOrderParams);
REGISTER_TYPE(CanvasSortOrderSetup);

} // namespace cafe
