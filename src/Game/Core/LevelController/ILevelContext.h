#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The root component of a level scene.
class ILevelContext : public virtual Interface
{
public:
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    /// Runs when the level has been loaded in place of the one before it.
    virtual Task<> PostLoad() = 0;
};

/// Marks the cafe game mode.
class IMainGameMode : public virtual ILevelContext
{
};

} // namespace cafe
