#pragma once

#include "Game/Core/LevelController/ILevelContext.h"

namespace cafe
{

/// Which level is being played. The roadmap and the number already hold the new level's while its scene is built.
/// A level that the catalogue does not hold is refused, and nothing changes.
class ILevelController : public virtual Interface
{
public:
    virtual const Property<std::string>& CurrentRoadmap() const = 0;
    /// Counts from 1.
    virtual const Property<int>& CurrentLevel() const = 0;
    virtual const Property<bool>& IsLastLevelOnRoadmap() const = 0;
    /// Empty while no level is loaded.
    virtual Ref<ILevelContext> CurrentLevelContext() const = 0;

    virtual Task<> LoadLastOpenedLevel() = 0;
    virtual Task<> LoadLevel(std::string roadmap, int level) = 0;
    /// Carries on although the level that asked for it is unloaded on the way.
    virtual Task<> LoadNextLevel() = 0;
    virtual Task<> RealeseCurrentLevel() = 0;
};

} // namespace cafe
