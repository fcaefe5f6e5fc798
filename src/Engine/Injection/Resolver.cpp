/*
 * Finds, makes and disposes the objects of a scope. A request walks outwards through the parents
 * to a registration; `ObjectOf` then returns what was already made or calls `make`, which may come
 * back to `Resolve` for its own needs. The chain of objects being made is shared by all resolvers,
 * so it also follows a request from one scope into another.
 */
#include "Engine/Injection/Resolver.h"

#include "Engine/Injection/EntryPoints.h"
#include "Engine/Reactive/Timers.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace cafe
{
namespace
{

using detail::Registration;

/// What is being made right now, outermost first.
std::vector<const Registration*> chain;

std::string ChainTo(std::string_view last)
{
    std::string text;
    for (const Registration* link : chain)
        text += fmt::format("{} -> ", link->name);
    return text.append(last);
}

bool IsHandedOutAs(const Registration& registration, std::type_index type)
{
    const auto& types = registration.handedOutAs;
    return std::find(types.begin(), types.end(), type) != types.end();
}

template <class Entry, class Action> void Drive(const std::vector<Owner*>& entryPoints, Action action)
{
    for (Owner* object : entryPoints)
    {
        // An entry point may implement several of the interfaces, or lack this one. Each call is
        // guarded by itself.
        if (auto* entry = dynamic_cast<Entry*>(object))
            Guarded([&] { action(*entry); });
    }
}

} // namespace

Resolver::Resolver(Resolver* parent, std::vector<std::unique_ptr<Registration>> registrations)
    : _parent(parent), _registrations(std::move(registrations))
{
    // Ending the parent's lifetime ends this one too.
    if (parent)
        GetLifetime().EndWith(*parent);
}

Owner* Resolver::Resolve(std::type_index type, std::string_view name, bool required)
{
    if (type == typeid(Resolver))
        return this;
    for (Resolver* scope = this; scope; scope = scope->_parent.Get())
    {
        // The last registration of a type wins.
        for (auto entry = scope->_registrations.rbegin(); entry != scope->_registrations.rend(); ++entry)
        {
            // A scoped registration is made by the scope that asks, any other by the scope that
            // registered it. The latter also resolves its own needs from there, so it can't pick
            // up objects of an inner scope.
            if (IsHandedOutAs(**entry, type))
                return &((*entry)->isScoped ? this : scope)->ObjectOf(**entry);
        }
    }
    if (required)
        throw std::logic_error(fmt::format("Nothing is registered as {}: {}", name, ChainTo(name)));
    return nullptr;
}

std::vector<Owner*> Resolver::ResolveAll(std::type_index type)
{
    std::vector<Owner*> all = _parent ? _parent->ResolveAll(type) : std::vector<Owner*>();
    for (const auto& registration : _registrations)
    {
        if (IsHandedOutAs(*registration, type))
            all.push_back(&ObjectOf(*registration));
    }
    return all;
}

Owner& Resolver::ObjectOf(Registration& registration)
{
    for (const Made& made : _made)
    {
        // The match is by registration, not by type, so one registered under two interfaces yields
        // the same object for both.
        if (made.registration == &registration)
            return *made.object;
    }
    // A registration that is still being made can't be asked for again. If A needs B and B needs
    // A, the message ends in "A -> B -> A".
    if (std::find(chain.begin(), chain.end(), &registration) != chain.end())
        throw std::logic_error(fmt::format("Circular dependency: {}", ChainTo(registration.name)));
    chain.push_back(&registration);
    // Runs on a throw as well; a leftover link would make the next request for this registration
    // look circular.
    const Finally leave([] { chain.pop_back(); });
    Owner& object = registration.make(*this, registration);
    _made.push_back({&registration, object});
    return object;
}

Owner& Resolver::Adopt(Owned<Owner> object)
{
    // Injection comes before the object joins `_owned`, so services first made for it sit further
    // down the list and are disposed after it.
    InjectInto(*object);
    return *_owned.emplace_back(std::move(object));
}

void Resolver::InjectInto(Owner& object)
{
    if (auto* injectable = dynamic_cast<IInjectable*>(&object))
        injectable->Inject(*this);
}

void Resolver::InjectTree(SceneObject& root)
{
    // Listed first: making a service may add objects to the tree.
    for (Component* component : root.FindAllInChildren<Component>())
    {
        try
        {
            component->Inject(*this);
        }
        catch (const std::logic_error& error)
        {
            // Adds the component and its path, since the inner message names only registrations.
            throw std::logic_error(
                fmt::format("{} on {}: {}", component->ClassName(), component->Object().Path(), error.what()));
        }
    }
}

void Resolver::RunEntryPoints()
{
    // All entry points are made before any is driven. Making is not guarded, so a missing
    // dependency throws out of here before the first `Initialize`.
    std::vector<Owner*> entryPoints;
    for (const auto& registration : _registrations)
    {
        if (registration->isEntryPoint)
            entryPoints.push_back(&ObjectOf(*registration));
    }
    Drive<IInitializeEntry>(entryPoints, [](IInitializeEntry& entry) { entry.Initialize(); });
    Drive<IStartEntry>(entryPoints, [](IStartEntry& entry) { entry.Start(); });
    Drive<IAsyncStartEntry>(entryPoints, [](IAsyncStartEntry& entry) { entry.StartAsync().Detach(); });
    // The guard in `Drive` covers only the subscribing here, not the later ticks. The subscription
    // is given the entry's owner, as the callback holds a plain reference to the entry.
    Drive<ITickEntry>(entryPoints,
                      [](ITickEntry& entry) { EveryFrame().Subscribe(OwnerOf(entry), [&entry] { entry.Tick(); }); });
}

void Resolver::Dispose()
{
    // Objects from `Register` have their lifetimes tied to this one, so those end before the first
    // `Dispose` call.
    GetLifetime().End();
    while (!_owned.empty())
    {
        // Taken off the list before it is disposed, and destroyed at the end of the pass, before
        // the next older one is touched.
        const Owned<Owner> youngest = std::move(_owned.back());
        _owned.pop_back();
        if (auto* disposable = dynamic_cast<IDisposable*>(youngest.get()))
            Guarded([disposable] { disposable->Dispose(); });
    }
}

} // namespace cafe
