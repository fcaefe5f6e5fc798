#pragma once

#include "Engine/Injection/Resolver.h"
#include "Engine/Scene/Component.h"

namespace cafe
{

class ContainerBuilder;

/// The container of the scene that it sits in; a scene has at most one. It is built while the scene loads, and
/// everything that it made ends with it.
///
/// Its parent is the living scope of the class that `ParentScope` names, or else the default parent, if any.
class Scope : public Component
{
public:
    void Describe(Fields& fields) override;

    Resolver& Container() const;
    bool HasParent() const { return static_cast<bool>(_parent); }

    /// Makes this the default parent of the scopes built while the handle, and this scope, live.
    Subscription BecomeDefaultParent();

    std::string ParentScope;

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;
    /// Runs before any hook of the scene. This one injects all of its components.
    virtual void InjectScene();
    void OnDestroy() override;

private:
    friend class World;

    void Build();
    void Launch();

    Ref<Scope> _parent;
    Owned<Resolver> _container;
    std::vector<Owned<Owner>> _kept;
    std::vector<std::function<void(Resolver&)>> _callbacks;
};

} // namespace cafe
