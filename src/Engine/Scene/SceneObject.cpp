/*
 * Keeps the tree of scene objects: who owns whom, which objects are active and where they stand in
 * the world. An object that is created, cloned or moved enters its list of siblings through Place,
 * which sets its parent or scene and then refreshes pose and activity. World matrices are computed
 * when read and cached until MarkPoseStale reaches them. Running hooks and carrying out
 * destruction are left to World.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/ObjectBuilder.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace cafe
{
namespace
{

/// Things are often scaled to nothing while they grow in; that must not fill their children with infinities.
Vec3 SafeQuotient(Vec3 dividend, Vec3 divisor)
{
    constexpr float Tiny = 1e-8f;
    // Each axis is handled alone: 6 divided by 2 gives 3, while a divisor of 0 leaves the 6 as it
    // is.
    for (int axis = 0; axis < 3; ++axis)
        dividend[axis] = std::abs(divisor[axis]) > Tiny ? dividend[axis] / divisor[axis] : dividend[axis];
    return dividend;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = Place(std::unique_ptr<SceneObject>(new SceneObject), parent, &World::Get().HomeOfClones());
    object.Name = std::move(name);
    object._stage = Stage::Awake;
    return object;
}

SceneObject& SceneObject::Clone(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const
{
    // The copy is in the tree but still dormant while `prepare` runs, so a SetActive there changes
    // flags without running hooks. Wake then runs them.
    SceneObject& copy = Place(ObjectBuilder::Copy(*this), parent, &World::Get().HomeOfClones());
    if (prepare)
        prepare(copy);
    World::Get().Wake({&copy});
    return copy;
}

void SceneObject::Destroy()
{
    if (!GetScene())
        throw std::logic_error(fmt::format("{} is a template and cannot be destroyed", Path()));
    World::Get().QueueDestruction(*this);
}

void SceneObject::KeepAcrossScenes()
{
    Move(nullptr, &World::Get().LastingScene(), Keep::WorldPose);
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + Name : Name;
}

Scene* SceneObject::GetScene() const
{
    return _parent ? _parent->GetScene() : _scene;
}

void SceneObject::SetActive(bool active)
{
    _active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    // Nothing below can change when the object's own effective state does not, as when a child of
    // an inactive parent is switched on.
    if (_activeInHierarchy == (_active && (!_parent || _parent->_activeInHierarchy)))
        return;
    // Parents are visited before their children, so each object reads a parent flag that is
    // already up to date.
    ForEachObject([](SceneObject& object) {
        object._activeInHierarchy = object._active && (!object._parent || object._parent->_activeInHierarchy);
    });
    if (_stage == Stage::Awake)
        World::Get().RunDueHooks({this});
}

SceneObject::List& SceneObject::Siblings() const
{
    if (!_parent && !_scene)
        throw std::logic_error(fmt::format("{} is a template: clone it first", Name));
    return _parent ? _parent->_children : _scene->_roots;
}

int SceneObject::SiblingIndex() const
{
    const List& siblings = Siblings();
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& one) { return one.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    List& siblings = Siblings();
    auto self = Detach();
    // The limit is the size after removal: of three siblings, index 5 becomes 2, the last place,
    // and a negative index becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene)
{
    SceneObject& placed = *object;
    // Siblings picks the list from these two fields, so they must be set before the object is
    // added.
    placed._parent = parent;
    placed._scene = parent ? nullptr : scene;
    placed.Siblings().push_back(std::move(object));
    placed.MarkPoseStale();
    placed.RefreshActivity();
    return placed;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    if (parent && parent->IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
    if (parent != _parent)
        Move(parent, GetScene(), keep);
}

void SceneObject::Move(SceneObject* parent, Scene* scene, Keep keep)
{
    // Once either side is being taken down, the call does nothing, so no object moves out of a
    // dying tree or into one.
    if (_stage == Stage::Dying || (parent && parent->_stage == Stage::Dying))
        return;
    if (keep == Keep::WorldPose)
    {
        // The world pose is read before the old parent and local values are overwritten. With an
        // unrotated, unscaled parent at x = 10, an object at x = 12 gets local x = 2. Place marks
        // the pose stale afterwards.
        const Vec3 position = parent ? parent->ToLocal(Position()) : Position();
        const Quat rotation = parent ? glm::inverse(parent->Rotation()) * Rotation() : Rotation();
        _localScale = SafeQuotient(WorldScale(), parent ? parent->WorldScale() : Vec3(1));
        _localPosition = position;
        _localRotation = rotation;
    }
    Place(Detach(), parent, scene);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

SceneObject* SceneObject::FindBelow(std::string_view name) const
{
    for (const auto& child : _children)
    {
        if (child->Name == name)
            return child.get();
    }
    // Each child's whole subtree is searched in turn, so a deep match under the first child comes
    // before a shallower one under the second.
    for (const auto& child : _children)
    {
        if (SceneObject* found = child->FindBelow(name))
            return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    // Writing the same value again leaves the pose fresh, and PoseVersion with it.
    if (std::exchange(_localPosition, position) != position)
        MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkPoseStale();
}

Quat SceneObject::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    // Undoes the transforms from the root down, each in the order position, rotation, scale. For
    // an unrotated root at x = 2 with scale 2, world x = 6 becomes (6 - 2) / 2 = 2. The conjugate
    // equals the inverse for unit quaternions only.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return SafeQuotient(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

// A stale object never has a fresh descendant, so the walk can stop at one.
void SceneObject::MarkPoseStale()
{
    if (std::exchange(_poseStale, true))
        return;
    for (const auto& child : _children)
        child->MarkPoseStale();
}

void SceneObject::RefreshPose() const
{
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    // Asking the parent for its matrix refreshes stale ancestors first, so a fresh object has no
    // stale ancestor. Several moves between two reads count as one version.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _poseStale = false;
    ++_poseVersion;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, bool enabled)
{
    // The list holds pointers, so this reference stays good when a hook adds more components.
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached._enabled = enabled;
    attached.CreateIfDue();
    attached.EnableOrDisableIfDue();
    return attached;
}

void SceneObject::ForEachObject(const std::function<void(SceneObject&)>& visit) const
{
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : _children)
        child->ForEachObject(visit);
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) const
{
    for (const auto& component : _components)
        visit(*component);
    for (const auto& child : _children)
        child->ForEachComponent(visit);
}

void SceneObject::ThrowMissing(std::string_view type) const
{
    throw std::logic_error(fmt::format("{} has no {}", Path(), type));
}

} // namespace cafe
