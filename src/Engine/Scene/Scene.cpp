/*
 * Gives the rest of the program its way to load, unload and search scenes, passing the actual work
 * to the World. Load and Unload are tasks that wait for frames, while LoadNow loads within the
 * call. The queries walk the loaded scenes afresh each time and keep no state.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Engine.h"
#include "Engine/Reactive/Timers.h"
#include "Engine/Scene/World.h"

namespace cafe
{
namespace
{

Task<Ref<Scene>> LoadNextFrame(Lifetime&, std::string key)
{
    co_await NextFrame();
    co_return World::Get().Load(key);
}

Task<> UnloadAndWait(Lifetime&, Ref<Scene> scene)
{
    // A null scene skips both steps and the task finishes at once. Otherwise it waits, frame by
    // frame, until the Ref no longer finds its scene.
    if (scene)
        World::Get().QueueUnloading(*scene);
    while (scene)
        co_await NextFrame();
}

} // namespace

void Codec<SceneReference>::Read(SceneReference& value, const Json& json, ReadContext&)
{
    Assets::Locate(fmt::format("scenes/{}.json", json.AsString()));
    value.key = json.AsString();
}

namespace Scenes
{

Task<Ref<Scene>> Load(SceneReference scene)
{
    // The task is tied to the engine's lifetime, not to that of the caller.
    return LoadNextFrame(Engine::Current(), std::move(scene.key));
}

Scene& LoadNow(std::string_view key)
{
    return World::Get().Load(key);
}

Task<> Unload(Ref<Scene> scene)
{
    return UnloadAndWait(Engine::Current(), std::move(scene));
}

std::vector<SceneReference> WithLabel(std::string_view label)
{
    std::vector<SceneReference> scenes;
    const Json* prefixes = Assets::Document("config/labels").Find(label);
    if (!prefixes)
        return scenes;
    for (const std::string& file : Assets::List("scenes", ".json"))
    {
        // The file "scenes/town/inn.json" gets the key "town/inn", which a label with the prefix
        // "town/" matches.
        const std::string key = std::filesystem::path(file).lexically_relative("scenes").replace_extension().string();
        const auto matches = [&key](const Json& prefix) { return key.starts_with(prefix.AsString()); };
        if (std::any_of(prefixes->Items().begin(), prefixes->Items().end(), matches))
            scenes.push_back({key});
    }
    return scenes;
}

std::vector<Scene*> Loaded()
{
    std::vector<Scene*> scenes;
    for (const auto& scene : World::Get().AllScenes())
        scenes.push_back(scene.get());
    return scenes;
}

SceneObject* FindObject(std::string_view name)
{
    for (const Scene* scene : Loaded())
    {
        for (const auto& root : scene->Roots())
        {
            // A root's own name is tried before the objects below it. The first match wins, so
            // duplicates raise no error here.
            if (SceneObject* found = root->Name == name ? root.get() : root->FindBelow(name))
                return found;
        }
    }
    return nullptr;
}

int ObjectCount()
{
    int count = 0;
    for (const Scene* scene : Loaded())
    {
        for (const auto& root : scene->Roots())
            root->ForEachObject([&count](SceneObject&) { ++count; });
    }
    return count;
}

} // namespace Scenes
} // namespace cafe
