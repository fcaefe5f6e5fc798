/*
 * Tracks enabled colliders, answers queries about them and turns their touching into enter, stay
 * and exit events. Queries and steps both begin by catching up, which measures newcomers and
 * whatever has changed its pose, so shapes are current before they are compared. A step then finds
 * the touching pairs, merges them with those of the step before, and raises exits ahead of enters
 * and stays. Handlers may disable colliders while events are raised, so ended contacts are only
 * marked and leave the list at the next merge.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Engine.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace cafe
{
namespace
{

btDbvtVolume VolumeBetween(Vec3 min, Vec3 max)
{
    return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
}

// Bounds that merely share a face count as overlapping, so that the exact test gets to decide.
bool Overlap(const Vec3& minA, const Vec3& maxA, const Vec3& minB, const Vec3& maxB)
{
    return minA.x <= maxB.x && maxA.x >= minB.x && minA.z <= maxB.z && maxA.z >= minB.z && minA.y <= maxB.y &&
           maxA.y >= minB.y;
}

// Skips a whole branch as soon as its volume misses. The null check covers an empty tree.
template <class Visit> void ForEachLeaf(const btDbvtNode* node, const btDbvtVolume& volume, const Visit& visit)
{
    if (!node || !Intersect(node->volume, volume))
        return;
    if (node->isleaf())
        return visit(*static_cast<Collider*>(node->data));
    ForEachLeaf(node->childs[0], volume, visit);
    ForEachLeaf(node->childs[1], volume, visit);
}

bool IsHeard(const Collider& collider)
{
    return collider.OnTriggerEnter.HasSubscribers() || collider.OnTriggerStay.HasSubscribers() ||
           collider.OnTriggerExit.HasSubscribers();
}

} // namespace

PhysicsWorld& PhysicsWorld::Get()
{
    return Engine::System<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : _tree(std::make_unique<btDbvt>())
{
    Engine::Current().On(Phase::Triggers).Subscribe(*this, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider)
{
    // Incremented first, so the first serial is 1 and zero stays free to mean disabled.
    collider._placed.serial = ++_lastSerial;
    _newcomers.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    const auto isIt = [&collider](const Tracked& tracked) { return tracked.collider == &collider; };
    std::erase(_newcomers, &collider);
    // The leaf tells which list holds the collider. One that is still a newcomer has no leaf, and
    // the search through the moving ones simply finds nothing.
    std::erase_if(collider._placed.leaf ? _fixtures : _moving, isIt);
    if (collider._placed.leaf)
        _tree->remove(collider._placed.leaf);
    // Cleared before the exits are raised, so a handler that makes a query no longer finds this
    // collider.
    collider._placed = {};

    // Exits are raised at once, because the collider may be destroyed before the next step.
    for (Contact& contact : _contacts)
    {
        if (contact.sides[0] == &collider || contact.sides[1] == &collider)
            RaiseExit(contact);
    }
}

std::span<const PhysicsWorld::Candidate> PhysicsWorld::Near(const Bounds& bounds)
{
    CatchUp();
    _candidates.clear();
    const auto take = [this](Collider& collider) { _candidates.push_back({&collider, &collider._placed.shape}); };
    const Vec3 min = bounds.Min();
    const Vec3 max = bounds.Max();
    ForEachLeaf(_tree->m_root, VolumeBetween(min, max), take);
    for (const Tracked& moving : _moving)
    {
        if (Overlap(min, max, moving.min, moving.max))
            take(*moving.collider);
    }
    // Neither the tree nor the moving list, which the sweep reorders by x, keeps the order of
    // enabling.
    std::ranges::sort(_candidates, {}, [](const Candidate& one) { return one.collider->_placed.serial; });
    return _candidates;
}

std::span<Collider* const> PhysicsWorld::Touching(const Shape& shape, LayerMask layers)
{
    _touching.clear();
    for (const Candidate& near : Near(shape.GetBounds()))
    {
        if (layers.Contains(near.collider->Object().Layer) && shape.Touches(*near.shape))
            _touching.push_back(near.collider);
    }
    return _touching;
}

void PhysicsWorld::CatchUp()
{
    for (Collider* collider : _newcomers)
    {
        // Moving or fixture is decided here, once for as long as the collider stays enabled. A
        // mover added to the object later does not shift it to the other list.
        const bool moves = collider->IsMoving();
        Tracked& tracked = (moves ? _moving : _fixtures).emplace_back(Tracked{collider, &collider->Object()});
        // Measured before it has a leaf, since the insertion below needs the bounds that this
        // fills in.
        Measure(tracked);
        if (!moves)
            collider->_placed.leaf = _tree->insert(VolumeBetween(tracked.min, tracked.max), collider);
    }
    _newcomers.clear();

    for (auto* list : {&_fixtures, &_moving})
    {
        for (Tracked& tracked : *list)
        {
            if (tracked.poseVersion != tracked.object->PoseVersion())
                Measure(tracked);
        }
    }
}

void PhysicsWorld::Measure(Tracked& tracked)
{
    Collider::Placement& placed = tracked.collider->_placed;
    placed.shape = tracked.collider->WorldShape();
    const Bounds bounds = placed.shape.GetBounds();
    tracked.min = bounds.Min();
    tracked.max = bounds.Max();
    tracked.poseVersion = tracked.object->PoseVersion();
    // The tree must follow a fixture that is put elsewhere, or queries would look for it at its
    // old place.
    if (placed.leaf)
    {
        btDbvtVolume volume = VolumeBetween(tracked.min, tracked.max);
        _tree->update(placed.leaf, volume);
    }
}

void PhysicsWorld::Step()
{
    CatchUp();
    FindContacts();
    MergeContacts();
    // Leaving comes first: whoever steps from one zone into the next is never in both.
    for (Contact& contact : _contacts)
    {
        if (!contact.holds)
            RaiseExit(contact);
    }
    for (Contact& contact : _contacts)
        RaiseEnterAndStay(contact);
}

void PhysicsWorld::FindContacts()
{
    _found.clear();
    // Settled for all moving colliders before the sweep, which reads the flag of both sides of a
    // pair. A fixture's flag is refreshed when the sweep reaches it.
    for (const Tracked& moving : _moving)
        moving.collider->_placed.isHeard = IsHeard(*moving.collider);
    // Swept along x, so that each is compared only with those beside it.
    std::ranges::sort(_moving, {}, [](const Tracked& one) { return one.min.x; });
    for (auto moving = _moving.begin(); moving != _moving.end(); ++moving)
    {
        Collider& collider = *moving->collider;
        ForEachLeaf(_tree->m_root, VolumeBetween(moving->min, moving->max), [&](Collider& fixture) {
            fixture._placed.isHeard = IsHeard(fixture);
            NoteIfInContact(collider, fixture);
        });
        // Sorted by their lower x, the rest can be skipped at the first one that starts too far
        // along: for a collider spanning 0 to 2, a neighbour starting at 1.5 is compared and one
        // at 2.5 ends the loop. Starting at the next one meets each pair once.
        for (auto other = moving + 1; other != _moving.end() && other->min.x <= moving->max.x; ++other)
        {
            if (Overlap(moving->min, moving->max, other->min, other->max))
                NoteIfInContact(collider, *other->collider);
        }
    }
    std::ranges::sort(_found, {}, &Contact::key);
}

// A pair that nobody listens to is not worked out: it enters when someone begins to.
void PhysicsWorld::NoteIfInContact(Collider& one, Collider& other)
{
    // The cheap conditions come first, so the shapes are compared only for pairs that could raise
    // an event. Colliders of the same object are never in contact.
    if (!(one.IsTrigger || other.IsTrigger) || !(one._placed.isHeard || other._placed.isHeard) ||
        &one.Object() == &other.Object() || !one._placed.shape.Touches(other._placed.shape))
        return;
    std::array sides{&one, &other};
    if (other._placed.serial < one._placed.serial)
        std::swap(sides[0], sides[1]);
    // The older serial fills the upper half, so a pair has the same key whichever side found it:
    // serials 3 and 7 give 3 * 2^32 + 7.
    _found.push_back({std::uint64_t{sides[0]->_placed.serial} << 32 | sides[1]->_placed.serial, sides});
}

// The contacts that have just parted go to the end, where they stay for one step to raise their exits.
void PhysicsWorld::MergeContacts()
{
    // Counted before parted contacts are appended, so the search below stays within the sorted
    // part. With old keys 2 and 5 and found keys 5 and 8, the outcome is 5, 8, 2, where 2 no
    // longer holds.
    const std::size_t count = _found.size();
    std::size_t next = 0;
    for (Contact& old : _contacts)
    {
        // Its exits were raised already and its colliders may be gone, so it is dropped here.
        if (!old.holds)
            continue;
        while (next < count && _found[next].key < old.key)
            ++next;
        old.holds = next < count && _found[next].key == old.key;
        // Copying the old contact over the found one carries along which sides have heard the
        // enter; otherwise they would hear it again.
        if (old.holds)
            _found[next] = old;
        else
            _found.push_back(old);
    }
    std::swap(_contacts, _found);
}

void PhysicsWorld::RaiseEnterAndStay(Contact& contact)
{
    for (const int side : {0, 1})
    {
        // Checked before each side, as the first handler may end the contact; the second side then
        // hears neither enter nor exit. The flag is set before raising, so that a collider
        // disabled inside its own enter handler still gets its exit.
        if (contact.holds && !std::exchange(contact.entered[side], true))
            contact.sides[side]->OnTriggerEnter.Raise(contact.sides[1 - side]);
    }
    for (const int side : {0, 1})
    {
        if (contact.holds)
            contact.sides[side]->OnTriggerStay.Raise(contact.sides[1 - side]);
    }
}

void PhysicsWorld::RaiseExit(Contact& contact)
{
    contact.holds = false;
    for (const int side : {0, 1})
    {
        // Clearing the flag first keeps an exit from being raised twice when a handler disables a
        // collider. For a contact that Remove has already ended, both flags are false and the
        // sides are not touched.
        if (std::exchange(contact.entered[side], false))
            contact.sides[side]->OnTriggerExit.Raise(contact.sides[1 - side]);
    }
}

} // namespace cafe
