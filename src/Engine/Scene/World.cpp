/*
 * Drives the life of scenes and their objects, from loading through hooks to removal. A load
 * builds dormant objects from an expanded description, places them in a new scene and opens it,
 * which runs the create, enable and start hooks within the call. Other waiting starts run in the
 * engine's Start phase. Destruction is queued and carried out in the Destruction phase.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/Engine.h"
#include "Engine/Injection/Scope.h"
#include "Engine/Scene/ObjectBuilder.h"
#include "Engine/Scene/Templates.h"

namespace cafe
{

World& World::Get()
{
    return Engine::System<World>();
}

World::World()
{
    _scenes.push_back(std::make_unique<Scene>(""));
    Engine& engine = Engine::Current();
    engine.On(Phase::Start).Subscribe(*this, [this] { RunStarts(0); });
    engine.On(Phase::Destruction).Subscribe(*this, [this] { RunDestruction(); });
    OnEnd(engine, [this] {
        for (const auto& scene : _scenes)
            QueueUnloading(*scene);
    });
}

Scene& World::Load(std::string_view key)
{
    const std::string path = fmt::format("scenes/{}", key);
    const Json& description = Templates::ExpandedScene(path);
    SceneObject::List roots = ObjectBuilder::Build(description.At("objects").Items(), path);

    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::string(key)));
    for (auto& root : roots)
        SceneObject::Place(std::move(root), nullptr, &scene);
    const Ref<Scene> formerLevel = _level;
    // Set before Open, so that objects made by its hooks without a parent already belong to the
    // new level.
    if (const Json* isLevel = description.Find("isLevel"); isLevel && isLevel->AsBool())
        _level = scene;
    try
    {
        Open(scene);
    }
    catch (...)
    {
        _level = formerLevel;
        QueueUnloading(scene);
        // Nothing of it may run in what is left of the frame.
        for (const auto& root : scene.Roots())
            root->ForEachComponent([](Component& component) { component.GetLifetime().End(); });
        throw;
    }
    return scene;
}

void World::Open(Scene& scene)
{
    std::vector<SceneObject*> roots;
    for (const auto& root : scene.Roots())
        roots.push_back(root.get());
    // Starts queued before this load are left for later: with 3 waiting and 5 added, RunStarts(3)
    // runs the five and shrinks the list to 3.
    const std::size_t firstStart = _unstarted.size();

    auto* scope = scene.Find<Scope>();
    if (scope)
        scope->Build();
    Wake(roots);
    if (scope)
        scope->Launch();
    RunStarts(firstStart);
}

void World::QueueUnloading(Scene& scene)
{
    scene._unloading = true;
}

void World::Wake(std::span<SceneObject* const> roots)
{
    // All the objects become awake before the first hook runs, so a hook that reaches another of
    // them finds it awake.
    for (const SceneObject* root : roots)
    {
        root->ForEachObject([](SceneObject& object) {
            if (object._stage == SceneObject::Stage::Dormant)
                object._stage = SceneObject::Stage::Awake;
        });
    }
    RunDueHooks(roots);
}

void World::RunDueHooks(std::span<SceneObject* const> roots)
{
    // Hooks can clone or activate objects and so come back here. Each call works above its
    // caller's entries, say from 4 when the caller holds 0 to 3, and then shrinks the list back.
    // Indexes are used because growth may move the entries.
    const std::size_t first = _walk.size();
    for (const SceneObject* root : roots)
        root->ForEachComponent([this](Component& component) { _walk.push_back(&component); });
    const std::size_t end = _walk.size();
    for (std::size_t i = first; i < end; ++i)
        _walk[i]->CreateIfDue();
    for (std::size_t i = first; i < end; ++i)
        _walk[i]->EnableOrDisableIfDue();
    _walk.resize(first);
}

void World::RunStarts(std::size_t first)
{
    // The size is read anew at each step, so starts queued by a start hook run in the same pass.
    for (std::size_t i = first; i < _unstarted.size(); ++i)
    {
        if (Component* component = _unstarted[i].Get())
            component->StartIfDue();
    }
    _unstarted.resize(first);
}

void World::RunDestruction()
{
    // The hooks of what is destroyed may destroy more, or even make more in a scene that is on its way out.
    for (;;)
    {
        for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene)
        {
            if (!(*scene)->_unloading)
                continue;
            for (const auto& root : (*scene)->_roots)
                _doomed.emplace_back(*root);
        }
        if (_doomed.empty())
            break;
        // The list is emptied first, so that hooks can queue more for the next round.
        TakeDown(std::exchange(_doomed, {}));
    }
    // When the run ends the lasting scene is flagged too: its objects go, but the scene itself
    // stays.
    std::erase_if(_scenes, [this](const auto& scene) { return scene->_unloading && scene.get() != &LastingScene(); });
}

void World::TakeDown(const std::vector<Ref<SceneObject>>& doomed)
{
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    for (const Ref<SceneObject>& top : doomed)
    {
        if (!top)
            continue;
        top->ForEachObject([&](SceneObject& object) {
            // The exchange lists an object once, even when both it and its ancestor were queued.
            if (std::exchange(object._stage, SceneObject::Stage::Dying) == SceneObject::Stage::Dying)
                return;
            objects.push_back(&object);
            for (const auto& component : object._components)
                components.push_back(component.get());
        });
    }

    // Each step covers the whole set before the next begins, and the doomed objects are freed
    // after the last hook, so hooks can still reach one another.
    for (const Component* component : components)
        component->GetLifetime().End();
    for (const SceneObject* object : objects)
        object->GetLifetime().End();
    for (Component* component : components)
        component->EnableOrDisableIfDue();
    for (Component* component : components)
    {
        if (component->_created)
            Guarded([component] { component->OnDestroy(); });
    }

    // Logic objects go before the views that they may hold.
    detail::FreeRetired();
    for (const Ref<SceneObject>& top : doomed)
    {
        // Freeing a parent frees its children, so a child that was queued as well is gone by its
        // own turn and is skipped.
        if (top)
            top->Detach().reset();
    }
}

} // namespace cafe
