#pragma once

#include "Engine/Core/Engine.h"

namespace cafe
{

enum class Orientation
{
    Portrait,
    Landscape
};

/// How the game wants the screen to be held. A window answers by turning on its side.
class ScreenOrientation final : public Owner
{
public:
    static ScreenOrientation& Get() { return Engine::System<ScreenOrientation>(); }

    Event<Orientation> OnRequested;
};

} // namespace cafe
