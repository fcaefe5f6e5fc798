#pragma once

#include "Engine/Scene/Scene.h"

namespace cafe
{

/// Owns the loaded scenes and runs the components' hooks at the right moments. The engine's own: the game goes through
/// `Scenes` and `SceneObject`.
class World final : public Owner
{
public:
    static World& Get();

    World();

    const std::vector<std::unique_ptr<Scene>>& AllScenes() const { return _scenes; }
    Scene& LastingScene() const { return *_scenes.front(); }
    Scene& HomeOfClones() const { return _level ? *_level : LastingScene(); }

    Scene& Load(std::string_view key);
    void QueueUnloading(Scene& scene);
    void QueueDestruction(SceneObject& object) { _doomed.emplace_back(object); }
    void QueueStart(Component& component) { _unstarted.emplace_back(component); }

    /// Lets hooks run in freshly made trees.
    void Wake(std::span<SceneObject* const> roots);
    void Wake(std::initializer_list<SceneObject*> roots) { Wake(std::span(roots)); }
    /// All the create hooks that are due, and then the enable and disable hooks.
    void RunDueHooks(std::span<SceneObject* const> roots);
    void RunDueHooks(std::initializer_list<SceneObject*> roots) { RunDueHooks(std::span(roots)); }

private:
    void Open(Scene& scene);
    void RunStarts(std::size_t first);
    void RunDestruction();
    void TakeDown(const std::vector<Ref<SceneObject>>& doomed);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _level;
    std::vector<Ref<SceneObject>> _doomed;
    std::vector<Ref<Component>> _unstarted;
    /// A stack of the components being walked: hooks change the tree, and may start walks of their own.
    std::vector<Component*> _walk;
};

} // namespace cafe
