/*
 * Builds the container of a scene and ends it with the scene. Build picks a parent, lets Configure
 * fill a builder, makes the resolver and injects the scene; Launch then runs the callbacks and the
 * entry points, so it needs Build first. The living scopes and the default parent sit in one
 * engine system that the scopes share.
 */
#include "Engine/Injection/Scope.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/LiveList.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace cafe
{
namespace
{

struct LivingScopes final : Owner
{
    LiveList<Scope> all;
    Ref<Scope> defaultParent;
};

} // namespace

void Scope::Describe(Fields& fields)
{
    DESCRIBE(fields, ParentScope);
}

Resolver& Scope::Container() const
{
    if (!_container)
        throw std::logic_error(fmt::format("{} is not built", ClassName()));
    return *_container;
}

Subscription Scope::BecomeDefaultParent()
{
    auto& scopes = Engine::System<LivingScopes>();
    // Each handle puts back the default that it found, so handles that overlap should end in
    // reverse order.
    return OnEnd(*this,
                 [&scopes, former = std::exchange(scopes.defaultParent, *this)] { scopes.defaultParent = former; });
}

void Scope::Build()
{
    auto& scopes = Engine::System<LivingScopes>();
    // The default comes first so that a living scope of the named class can replace it; of
    // several, the last one visited wins.
    _parent = scopes.defaultParent;
    scopes.all.ForEach([this](Scope& scope) {
        if (scope.ClassName() == ParentScope)
            _parent = scope;
    });

    ContainerBuilder builder(*Object().GetScene());
    Configure(builder);
    _container = Own<Resolver>(_parent ? &_parent->Container() : nullptr, std::move(builder._registrations));
    _callbacks = std::move(builder._callbacks);
    _kept = std::move(builder._kept);
    for (const auto& kept : _kept)
        kept->GetLifetime().EndWith(*_container);
    // Added after the search above, so that a scope that names its own class does not become its
    // own parent.
    scopes.all.Add(*this, *this);
    InjectScene();
}

void Scope::InjectScene()
{
    // Clones made meanwhile are added behind these, and are injected as they are made.
    const SceneObject::List& roots = Object().GetScene()->Roots();
    for (std::size_t i = 0, count = roots.size(); i < count; ++i)
        _container->InjectTree(*roots[i]);
}

void Scope::Launch()
{
    // The callbacks are moved out first, so a second Launch would not run them again.
    for (const auto& callback : std::exchange(_callbacks, {}))
        callback(*_container);
    _container->RunEntryPoints();
}

void Scope::OnDestroy()
{
    // Null if Build never got as far as making it.
    if (_container)
        _container->Dispose();
    _kept.clear();
}

} // namespace cafe
