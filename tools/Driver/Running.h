#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Services/IUiScreenService.h"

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

/// Whether a `Screen` is current, with no switch away from it under way.
template <class Screen> bool IsShowing()
{
    const auto* screens = Find<IUiScreenService>();
    return screens && screens->IsShowing<Screen>();
}

} // namespace cafe::Running
