#pragma once

#include "Engine/Injection/Injectable.h"

#include <any>
#include <functional>
#include <typeindex>
#include <vector>

namespace cafe
{

class SceneObject;

namespace detail
{

struct Registration
{
    std::string_view name;
    std::vector<std::type_index> handedOutAs;
    std::vector<std::any> arguments;
    std::function<Owner&(Resolver&, Registration&)> make;
    bool isEntryPoint = false;
    bool isScoped = false;
};

} // namespace detail

/// The built container of one scope. It makes each registered object when it is first asked for, and turns to its
/// parent for what it does not know. A missing or circular dependency throws, naming the chain that led to it.
///
/// What it hands out lives as long as the scope, so an object of this scope or an inner one may keep a plain reference.
class Resolver final : public Owner
{
public:
    Resolver(Resolver* parent, std::vector<std::unique_ptr<detail::Registration>> registrations);

    bool HasParent() const { return static_cast<bool>(_parent); }

    template <class T> T& Resolve() { return dynamic_cast<T&>(*Resolve(typeid(T), TypeName<T>(), true)); }
    template <class T> T* TryResolve() { return dynamic_cast<T*>(Resolve(typeid(T), TypeName<T>(), false)); }

    /// Everything handed out as `T`, in order of registration, the outer scopes' first.
    template <class T> std::vector<Ref<T>> ResolveAll()
    {
        std::vector<Ref<T>> all;
        for (Owner* object : ResolveAll(typeid(T)))
            all.emplace_back(dynamic_cast<T*>(object));
        return all;
    }

    /// Sets each `Ref<T>`, or `std::vector<Ref<T>>`, to what is handed out as `T`.
    template <class... Targets> void Fill(Targets&... targets) { (FillOne(targets), ...); }

    /// Does nothing to an object that is not an `IInjectable`.
    void InjectInto(Owner& object);
    /// Every component of the object and of everything below it.
    void InjectTree(SceneObject& root);

    /// Makes and starts the entry points.
    void RunEntryPoints();
    /// Ends and disposes what it made, the youngest first.
    void Dispose();

    /// Takes over an object made for this scope.
    Owner& Adopt(Owned<Owner> object);

private:
    struct Made
    {
        const detail::Registration* registration;
        Ref<Owner> object;
    };

    template <class T> void FillOne(Ref<T>& target) { target = Resolve<T>(); }
    template <class T> void FillOne(std::vector<Ref<T>>& target) { target = ResolveAll<T>(); }

    Owner* Resolve(std::type_index type, std::string_view name, bool required);
    std::vector<Owner*> ResolveAll(std::type_index type);
    Owner& ObjectOf(detail::Registration& registration);

    Ref<Resolver> _parent;
    std::vector<std::unique_ptr<detail::Registration>> _registrations;
    std::vector<Made> _made;
    std::vector<Owned<Owner>> _owned;
};

} // namespace cafe
