#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"

namespace cafe
{

/// Marks an animator state. Entering the state does nothing.
class PutSpeed final : public StateBehaviour
{
};

/// Marks a point for whoever lays out a scene. It shows nothing in the game.
class EditorGUiHelper final : public Component
{
};

} // namespace cafe
