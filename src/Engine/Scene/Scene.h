#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"

namespace cafe
{

/// A loaded scene file, "scenes/KEY.json": {"objects": [...]}, with "isLevel": true for the kind that takes in clones
/// without a parent. A `Ref<Scene>` is the handle of a load.
class Scene final : public Owner
{
public:
    explicit Scene(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    const SceneObject::List& Roots() const { return _roots; }

    /// Inactive objects count too.
    template <class T> T* Find() const
    {
        for (const auto& root : _roots)
        {
            if (T* found = root->FindInChildren<T>())
                return found;
        }
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class World;

    std::string _key;
    SceneObject::List _roots;
    bool _unloading = false;
};

/// A field that names a scene by its key.
struct SceneReference
{
    std::string key;
};

template <> struct Codec<SceneReference>
{
    static void Read(SceneReference& value, const Json& json, ReadContext& context);
};

/// Every load is additive. A load that fails leaves nothing behind.
namespace Scenes
{

/// In the next frame: makes the objects, lets the scene's scope inject them, runs the create and enable hooks, the
/// scope's build callbacks and entry points and the start hooks, and then completes.
Task<Ref<Scene>> Load(SceneReference scene);
/// The same steps, within the call.
Scene& LoadNow(std::string_view key);
/// Completes once the scene is gone.
Task<> Unload(Ref<Scene> scene);

/// The scenes that carry a label. "config/labels.json" gives each label the key prefixes of its scenes.
std::vector<SceneReference> WithLabel(std::string_view label);

/// In order of loading, after the one that holds what outlasts scenes.
std::vector<Scene*> Loaded();

/// The first such component in any loaded scene. These walk the whole world: not for every frame.
template <class T> T* Find()
{
    for (const Scene* scene : Loaded())
    {
        if (T* found = scene->Find<T>())
            return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> FindAll()
{
    std::vector<T*> all;
    for (const Scene* scene : Loaded())
    {
        for (const auto& root : scene->Roots())
        {
            const std::vector<T*> found = root->FindAllInChildren<T>();
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}

SceneObject* FindObject(std::string_view name);
int ObjectCount();

} // namespace Scenes

} // namespace cafe
