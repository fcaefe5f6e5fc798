#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// A companion that follows the hero and carries what does not fit on the tray.
class PetBrain final : public Component
{
public:
    /// The carry points that it adds to the hero's tray.
    std::vector<Ref<SceneObject>> _positionss;
};

} // namespace cafe
