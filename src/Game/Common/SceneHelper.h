#pragma once

#include "Engine/Scene/Scene.h"

/// Finds the one component of a class or interface on a scene's root objects; children are not searched. Both throw
/// when more than one root carries it.
namespace cafe::SceneHelper
{

/// Null when there is none.
template <class T> T* TryGetRoot(const Scene& scene)
{
    T* result = nullptr;
    for (const auto& root : scene.Roots())
    {
        T* found = root->Find<T>();
        if (found && std::exchange(result, found))
            throw std::runtime_error(fmt::format("Found multiple instances of type {}", TypeName<T>()));
    }
    return result;
}

template <class T> T& GetRoot(const Scene& scene)
{
    if (T* found = TryGetRoot<T>(scene))
        return *found;
    throw std::runtime_error(fmt::format("Can't find instance of type {}", TypeName<T>()));
}

} // namespace cafe::SceneHelper
