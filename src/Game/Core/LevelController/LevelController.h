/*
 * Tracks which level is being played and leaves the scene work to the level loader. LoadLevel
 * publishes the roadmap, number and last-level flag, then stores the context once the scene has
 * loaded. LoadNextLevel does the same with the number plus one and then awaits PostLoad on the new
 * context.
 */
#pragma once

#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/LevelsLoader/LevelLoader.h"

namespace cafe
{

class LevelController final : public virtual ILevelController, public Owner
{
public:
    static constexpr const char* DefaultRoadmap = "Normal";

    explicit LevelController(ILevelLoader& levelLoader) : _levelLoader(levelLoader) {}

    const Property<std::string>& CurrentRoadmap() const override { return _currentRoadmap; }
    const Property<int>& CurrentLevel() const override { return _currentLevel; }
    const Property<bool>& IsLastLevelOnRoadmap() const override { return _isLastLevelOnRoadmap; }
    Ref<ILevelContext> CurrentLevelContext() const override { return _currentLevelContext; }

    // No save is consulted: this starts at level 1 of "Normal".
    Task<> LoadLastOpenedLevel() override { return LoadLevel(DefaultRoadmap, 1); }
    Task<> LoadLevel(std::string roadmap, int level) override;
    Task<> LoadNextLevel() override;
    // Touches only the scene; the properties keep the values of the level that was unloaded.
    Task<> RealeseCurrentLevel() override { return _levelLoader.UnloadLevelAsync(); }

private:
    ILevelLoader& _levelLoader;
    Ref<ILevelContext> _currentLevelContext;
    Property<std::string> _currentRoadmap{DefaultRoadmap};
    Property<int> _currentLevel{1};
    Property<bool> _isLastLevelOnRoadmap{true};
};

} // namespace cafe
