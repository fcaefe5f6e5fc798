#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace cafe
{

class Scene;

/// What stays the same when an object changes its parent.
enum class Keep
{
    WorldPose,
    LocalPose
};

/// A named node of a scene's tree: a transform that carries components. Its parent or its scene owns it.
class SceneObject final : public Owner
{
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    /// An empty object. Without a parent it belongs to the loaded level, or to the whole run when there is none.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Copies the object (a template, usually) with everything under it, keeping its local pose. References inside
    /// the copied tree point into the copy. `prepare` sees the copy before any of its hooks run.
    SceneObject& Clone(SceneObject* parent = nullptr, const std::function<void(SceneObject&)>& prepare = {}) const;

    /// It goes, with everything under it, at the end of the frame.
    void Destroy();
    /// Makes it a root that no scene's unloading takes away.
    void KeepAcrossScenes();

    std::string Name;
    std::string Tag;
    int Layer = 0;

    /// The names from the root down, for messages.
    std::string Path() const;
    /// Null for a template.
    Scene* GetScene() const;

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    const List& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// The first object of that name anywhere below, nearer levels first.
    SceneObject* FindBelow(std::string_view name) const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const
    {
        if (_poseStale)
            RefreshPose();
        return _worldMatrix;
    }
    /// Changes whenever the world pose may have: a system compares it to skip what has not moved.
    std::uint32_t PoseVersion() const
    {
        WorldMatrix();
        return _poseVersion;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The component's hooks run within the call if the object is active.
    template <std::derived_from<Component> T, class... Arguments> T& Add(Arguments&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component of a class or interface; null when there is none.
    template <class T> T* Find() const
    {
        for (const auto& component : _components)
        {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T> T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            ThrowMissing(TypeName<T>());
        return *found;
    }

    /// These three look at the object itself first, and at inactive objects too.
    template <class T> T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    template <class T> T* FindInChildren() const
    {
        T* found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->FindInChildren<T>();
        return found;
    }

    template <class T> std::vector<T*> FindAllInChildren() const
    {
        std::vector<T*> all;
        ForEachComponent([&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component))
                all.push_back(found);
        });
        return all;
    }

    /// Both visit the object itself and then everything below, and must not change the tree.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    enum class Stage
    {
        Dormant, ///< A template, or still being loaded: no hook runs.
        Awake,
        Dying
    };

    SceneObject() = default;

    bool IsAwakeAndActive() const { return _stage == Stage::Awake && _activeInHierarchy; }
    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    static SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    void Move(SceneObject* parent, Scene* scene, Keep keep);
    Component& Attach(std::unique_ptr<Component> component, bool enabled = true);
    void RefreshActivity();
    void MarkPoseStale();
    void RefreshPose() const;
    [[noreturn]] void ThrowMissing(std::string_view type) const;

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr; ///< Of a root only.
    List _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _poseStale = true;

    bool _active = true;
    bool _activeInHierarchy = true;
    Stage _stage = Stage::Dormant;
};

/// Clones the object that a component sits on, and answers the component's copy.
template <std::derived_from<Component> T> T& Clone(const T& original, SceneObject* parent = nullptr)
{
    const auto& components = original.Object().Components();
    std::size_t index = 0;
    while (components[index].get() != &original)
        ++index;
    return static_cast<T&>(*original.Object().Clone(parent).Components()[index]);
}

} // namespace cafe
