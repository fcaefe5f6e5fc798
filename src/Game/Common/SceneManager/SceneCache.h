#pragma once

#include "Engine/Reactive/Timers.h"
#include "Game/Common/SceneHelper.h"

#include <map>
#include <set>
#include <typeindex>

namespace cafe
{

/// Names a scene by the type of its controller, so that code which is not a template can pass the choice on.
template <class TSceneController> struct SceneKey
{
    template <std::derived_from<TSceneController> T> static SceneKey Of()
    {
        return {typeid(T), TypeName<T>(),
                [](const Scene& scene) -> TSceneController& { return SceneHelper::GetRoot<T>(scene); }};
    }

    std::type_index type;
    std::string_view name;
    TSceneController& (*findController)(const Scene&);
};

/// Loads additive scenes on demand and keeps them by the type of their controller: the one such component on a root
/// object. Each operation takes that type either as `T` or as a `Key`. Requests for one type must not overlap.
template <class TSceneController> class SceneCache final : public Owner
{
public:
    using Key = SceneKey<TSceneController>;
    using OnLoadAction = std::function<Task<>(TSceneController&)>;

    /// Awaited once after each load, before the controller is handed out.
    void SetOnLoadAction(OnLoadAction onLoad) { _onLoad = std::move(onLoad); }

    template <class T> void RegisterScene(SceneReference scene) { RegisterScene(KeyOf<T>(), std::move(scene)); }
    template <class T> Task<Ref<T>> GetSceneController()
    {
        co_return (co_await GetSceneController(KeyOf<T>())).template As<T>();
    }
    template <class T> Task<> LoadAndMakeNonUnloadable() { return LoadAndMakeNonUnloadable(KeyOf<T>()); }
    template <class T> Task<> ReleaseScene() { return ReleaseScene(KeyOf<T>()); }

    void RegisterScene(Key key, SceneReference scene)
    {
        if (!_scenes.try_emplace(key.type, std::move(scene)).second)
            throw std::logic_error(fmt::format("Scene {} is already registered", key.name));
    }

    Task<Ref<TSceneController>> GetSceneController(Key key)
    {
        if (const auto loaded = _loadedScenes.find(key.type); loaded != _loadedScenes.end())
            co_return loaded->second.controller;
        co_return co_await LoadScene(key);
    }

    /// For a type that is marked already, it only waits a frame.
    Task<> LoadAndMakeNonUnloadable(Key key)
    {
        if (_nonUnloadableScenes.insert(key.type).second)
            co_await GetSceneController(key);
        else
            co_await NextFrame();
    }

    Task<> ReleaseScene(Key key)
    {
        if (!_nonUnloadableScenes.contains(key.type))
            co_await UnloadScene(key);
    }

private:
    struct LoadedScene
    {
        Ref<TSceneController> controller;
        Ref<Scene> scene;
    };

    template <class T> static Key KeyOf() { return Key::template Of<T>(); }

    Task<Ref<TSceneController>> LoadScene(Key key)
    {
        if (!_scenes.contains(key.type))
            throw std::out_of_range(fmt::format("Scene {} is not registered", key.name));
        const Ref<Scene> scene = co_await Scenes::Load(_scenes.at(key.type));
        const Ref<TSceneController> controller = key.findController(*scene);
        _loadedScenes.insert_or_assign(key.type, LoadedScene{controller, scene});
        if (_onLoad)
            co_await _onLoad(*controller);
        co_return controller;
    }

    Task<> UnloadScene(Key key)
    {
        if (_loadedScenes.contains(key.type))
            co_await Scenes::Unload(_loadedScenes.at(key.type).scene);
        _loadedScenes.erase(key.type);
    }

    std::map<std::type_index, SceneReference> _scenes;
    std::map<std::type_index, LoadedScene> _loadedScenes;
    std::set<std::type_index> _nonUnloadableScenes;
    OnLoadAction _onLoad;
};

} // namespace cafe
