#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

#include <span>

struct btDbvt;

namespace cafe
{

/// Keeps the enabled colliders and raises their contacts. The engine's own: the game goes through `Physics`.
///
/// The many fixtures sit in a tree of bounding boxes and never look for contacts; the few moving colliders do.
class PhysicsWorld final : public Owner
{
public:
    struct Candidate
    {
        Collider* collider;
        const Shape* shape;
    };

    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Those whose bounding boxes reach into `bounds`, the longest enabled first. Valid until the next call.
    std::span<const Candidate> Near(const Bounds& bounds);
    std::span<Collider* const> Touching(const Shape& shape, LayerMask layers);

private:
    struct Tracked
    {
        Collider* collider;
        const SceneObject* object;
        std::uint32_t poseVersion;
        Vec3 min;
        Vec3 max;
    };

    /// Two colliders that touch, the longer enabled one first.
    struct Contact
    {
        std::uint64_t key;
        std::array<Collider*, 2> sides;
        /// Which of the sides have heard the enter and not yet the exit.
        std::array<bool, 2> entered{};
        /// Once false, the colliders may be gone.
        bool holds = true;
    };

    void CatchUp();
    void Measure(Tracked& tracked);
    void Step();
    void FindContacts();
    void NoteIfInContact(Collider& one, Collider& other);
    void MergeContacts();
    static void RaiseEnterAndStay(Contact& contact);
    static void RaiseExit(Contact& contact);

    std::unique_ptr<btDbvt> _tree;
    /// Enabled but not yet measured, so that code can add a collider first and size it afterwards.
    std::vector<Collider*> _newcomers;
    std::vector<Tracked> _fixtures;
    std::vector<Tracked> _moving;
    std::uint32_t _lastSerial = 0;

    /// In order of key. Handlers can only end contacts, so the list stays put while they run.
    std::vector<Contact> _contacts;
    std::vector<Contact> _found;
    std::vector<Candidate> _candidates;
    std::vector<Collider*> _touching;
};

} // namespace cafe
