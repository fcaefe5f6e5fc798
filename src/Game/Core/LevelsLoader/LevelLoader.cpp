/*
 * Builds a catalogue of level scenes from their keys, then loads and unloads them by roadmap and
 * number. InitializeAsync has to complete before the catalogue is read. Level numbers start at 1,
 * while the stored scenes are indexed from 0.
 */
#include "Game/Core/LevelsLoader/LevelLoader.h"

#include "Game/Common/SceneHelper.h"

#include <regex>

namespace cafe
{

void ILevelLoader::RequireLevel(std::string_view roadmap, int level) const
{
    // An unknown roadmap counts 0 levels, so any number on it is refused here as well.
    if (level < 1 || level > LevelsCount(roadmap))
        throw std::out_of_range(fmt::format("There is no level {} on roadmap {}", level, roadmap));
}

std::vector<std::string> LevelLoader::Roadmaps() const
{
    std::vector<std::string> names;
    for (const auto& [name, levels] : _initialized.Checked(_roadmaps))
        names.push_back(name);
    return names;
}

Task<> LevelLoader::InitializeAsync()
{
    _initialized.RequireNotYet();

    const std::regex keyPattern(R"((\S+)/Level_(\d+))");
    // The multimap sorts scenes by number, whatever order they arrive in, and keeps duplicates for
    // the check below to catch.
    std::map<std::string, std::multimap<int, SceneReference>> found;
    for (const SceneReference& scene : Scenes::WithLabel("Level"))
    {
        // "Normal/Level_3" gives roadmap "Normal" and number 3; a key that does not match is
        // skipped.
        if (std::smatch match; std::regex_search(scene.key, match, keyPattern))
            found[match[1]].emplace(std::stoi(match[2]), scene);
    }

    // A gap found below throws with some roadmaps already filled, so a later run must not append
    // to them.
    _roadmaps.clear();
    for (const auto& [roadmap, numbered] : found)
    {
        std::vector<SceneReference>& levels = _roadmaps[roadmap];
        for (const auto& [number, scene] : numbered)
        {
            // Numbers must run 1, 2, 3 without gaps or repeats. With 1, 2, 2 the second 2 meets an
            // expected 3 and throws.
            if (const auto expected = std::ssize(levels) + 1; number != expected)
                throw DataError(fmt::format("Missing level {} on roadmap {}", expected, roadmap));
            levels.push_back(scene);
        }
    }
    _initialized.Complete();
    co_return;
}

Task<Ref<ILevelContext>> LevelLoader::LoadLevelAsync(std::string roadmap, int level)
{
    // Checked before unloading, so a refused request leaves the current level in place.
    RequireLevel(roadmap, level);
    co_await UnloadLevelAsync();
    _loadedScene = co_await Scenes::Load(_roadmaps.at(roadmap)[level - 1]);
    co_return SceneHelper::GetRoot<ILevelContext>(*_loadedScene);
}

Task<> LevelLoader::UnloadLevelAsync()
{
    if (_loadedScene)
        co_await Scenes::Unload(_loadedScene);
}

int LevelLoader::LevelsCount(std::string_view roadmap) const
{
    const auto found = _initialized.Checked(_roadmaps).find(roadmap);
    return found == _roadmaps.end() ? 0 : static_cast<int>(found->second.size());
}

} // namespace cafe
