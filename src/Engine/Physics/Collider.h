#pragma once

#include "Engine/Physics/Shape.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Scene/SceneObject.h"

struct btDbvtNode;

namespace cafe
{

/// Marks a component that moves its object about: a character controller, a navigation agent, a rigid body. The
/// colliders on and below that object are *moving*; all others are *fixtures*, though they may be put elsewhere.
class IMover : public virtual Interface
{
};

/// A volume that queries find. A solid fixture also stops the hero and shapes the navigation mesh.
///
/// Two colliders are in contact when they touch, one of them is a trigger and one of them is moving. Both hear of it in
/// the fixed step: enter once, stay in that step and every later one, and exit when they part or at the moment when
/// either is disabled or destroyed.
class Collider : public Component
{
public:
    void Describe(Fields& fields) override;

    /// A component of the collider's own object; null when it carries none.
    template <class T> T* Find() const { return Object().Find<T>(); }
    bool HasTag(std::string_view tag) const { return Object().Tag == tag; }

    /// The three events, for only those colliders that carry a `T`, which is what the handler gets:
    /// `zone.Entered<MainHeroView>().Subscribe(*this, [this](Ref<MainHeroView> hero) { ... })`.
    template <class T> Stream<Ref<T>> Entered() const { return Carrying<T>(OnTriggerEnter); }
    template <class T> Stream<Ref<T>> Stayed() const { return Carrying<T>(OnTriggerStay); }
    template <class T> Stream<Ref<T>> Exited() const { return Carrying<T>(OnTriggerExit); }

    /// Of an inactive collider too.
    virtual Shape WorldShape() const = 0;
    bool IsMoving() const { return Object().FindInParents<IMover>() != nullptr; }

    /// Each is raised with the other collider.
    Event<Ref<Collider>> OnTriggerEnter;
    Event<Ref<Collider>> OnTriggerStay;
    Event<Ref<Collider>> OnTriggerExit;

    bool IsTrigger = false;
    /// This and the measures below are in the object's space. Set them before the collider's first fixed step.
    Vec3 Center;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    template <class T> static Stream<Ref<T>> Carrying(const Event<Ref<Collider>>& event)
    {
        return Stream<Ref<T>>([contacts = event.AsStream()](Lifetime& lifetime, Handler<Ref<T>> handler) {
            return contacts.Subscribe(lifetime, [handler = std::move(handler)](const Ref<Collider>& other) {
                if (T* carried = other->Find<T>())
                    handler(carried);
            });
        });
    }

    /// What the physics world knows of it while it is enabled.
    struct Placement
    {
        std::uint32_t serial = 0; ///< Orders colliders by when they were enabled; zero while disabled.
        Shape shape;
        btDbvtNode* leaf = nullptr; ///< Of a fixture only.
        bool isHeard = false;
    };

    Placement _placed;
};

class BoxCollider final : public Collider
{
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    Vec3 Size{1};
};

class SphereCollider final : public Collider
{
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float Radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider
{
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;
};

/// Makes the colliders of an object that scripts or tweens move count as moving. No force ever acts on it.
class RigidBody final : public Component, public virtual IMover
{
public:
    void Describe(Fields& fields) override;

    bool IsKinematic = false;
};

} // namespace cafe
