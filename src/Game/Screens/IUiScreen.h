#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// A full screen: the root component of a scene of its own. It never closes itself; whoever showed it listens to its
/// streams and asks the screen service for the next one.
class IUiScreen : public virtual Interface
{
public:
    /// Once for each load of its scene.
    virtual Task<> Initialize() = 0;
    virtual Task<> Show(bool instantly) = 0;
    virtual Task<> Hide(bool instantly) = 0;
};

} // namespace cafe
