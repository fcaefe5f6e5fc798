/*
 * Finds the dependency containers of the running game by searching the root objects of the loaded
 * scenes, at every call anew.
 */
#include "Driver/Running.h"

#include "Game/Installers/LevelScope.h"
#include "Game/Installers/RootScope.h"

namespace cafe
{
namespace
{

/// Scopes sit on root objects.
template <class T> Resolver* ContainerOf()
{
    for (const Scene* scene : Scenes::Loaded())
    {
        for (const auto& root : scene->Roots())
        {
            // A scope whose lifetime has ended is passed over, even if its object is still in the
            // scene.
            if (const T* scope = root->Find<T>(); scope && scope->GetLifetime().IsAlive())
                return &scope->Container();
        }
    }
    return nullptr;
}

} // namespace

Resolver* Running::LevelScope()
{
    return ContainerOf<cafe::LevelScope>();
}

Resolver* Running::RootScope()
{
    return ContainerOf<cafe::RootScope>();
}

} // namespace cafe
