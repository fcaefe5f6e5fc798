#pragma once

#include "Engine/Engine.h"

/// How the driver reads the running game.
namespace cafe::Running
{

/// The container of the loaded level, and that of the whole run; null while there is none.
Resolver* LevelScope();
Resolver* RootScope();

/// A service of the level or, failing that, of the run; null when there is none.
template <class T> T* Find()
{
    Resolver* scope = LevelScope() ? LevelScope() : RootScope();
    return scope ? scope->TryResolve<T>() : nullptr;
}

/// Throws when there is none.
template <class T> T& Get()
{
    if (T* found = Find<T>())
        return *found;
    throw std::runtime_error(fmt::format("The game has no {} at the moment", TypeName<T>()));
}

} // namespace cafe::Running
