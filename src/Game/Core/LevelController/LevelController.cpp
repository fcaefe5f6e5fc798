#include "Game/Core/LevelController/LevelController.h"

namespace cafe
{

Task<> LevelController::LoadLevel(std::string roadmap, int level)
{
    _levelLoader.RequireLevel(roadmap, level);
    // The level reads its prices and records by these while its scene is being built.
    _currentRoadmap.Set(roadmap);
    _currentLevel.Set(level);
    _isLastLevelOnRoadmap.Set(level == _levelLoader.LevelsCount(roadmap));
    _currentLevelContext = co_await _levelLoader.LoadLevelAsync(roadmap, level);
}

Task<> LevelController::LoadNextLevel()
{
    co_await LoadLevel(_currentRoadmap.Value(), _currentLevel.Value() + 1);
    co_await _currentLevelContext->PostLoad();
}

} // namespace cafe
