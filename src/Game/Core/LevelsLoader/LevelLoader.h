#pragma once

#include "Game/Core/LevelController/ILevelContext.h"
#include "Game/Core/Services/Initialization.h"

#include <map>

namespace cafe
{

/// The catalogue of level scenes by roadmap. It keeps at most one of them loaded.
class ILevelLoader : public virtual Interface
{
public:
    virtual std::vector<std::string> Roadmaps() const = 0;
    virtual Task<> InitializeAsync() = 0;
    /// Unloads the current level first, unless the new one is refused.
    virtual Task<Ref<ILevelContext>> LoadLevelAsync(std::string roadmap, int level) = 0;
    virtual Task<> UnloadLevelAsync() = 0;
    /// 0 for a roadmap that it does not know.
    virtual int LevelsCount(std::string_view roadmap) const = 0;

    /// Throws for a level that the catalogue does not hold.
    void RequireLevel(std::string_view roadmap, int level) const;
};

/// Finds the levels among the scenes labelled "Level", by keys such as "Normal/Level_3".
class LevelLoader final : public virtual ILevelLoader, public Owner
{
public:
    std::vector<std::string> Roadmaps() const override;
    Task<> InitializeAsync() override;
    Task<Ref<ILevelContext>> LoadLevelAsync(std::string roadmap, int level) override;
    Task<> UnloadLevelAsync() override;
    int LevelsCount(std::string_view roadmap) const override;

private:
    Initialization _initialized;
    /// Each roadmap's scenes, the first level first.
    std::map<std::string, std::vector<SceneReference>, std::less<>> _roadmaps;
    Ref<Scene> _loadedScene;
};

} // namespace cafe
