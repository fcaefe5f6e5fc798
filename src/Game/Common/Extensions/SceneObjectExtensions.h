/*
 * Destroys the direct children of an object, but not the object itself.
 */
#pragma once

#include "Engine/Engine.h"

namespace cafe
{

inline void DestroyChildren(const SceneObject& parent)
{
    for (const auto& child : parent.Children())
        child->Destroy();
}

} // namespace cafe
