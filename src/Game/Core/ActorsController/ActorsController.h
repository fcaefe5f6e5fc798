#pragma once

#include "Game/Common/Factory/ViewFactory.h"
#include "Game/Common/Factory/ViewTemplates.h"
#include "Game/Core/ActorsController/Actor.h"

namespace cafe
{

/// A level's actor templates. A lookup accepts subclasses, so a base view has to be listed before those derived from
/// it.
class ActorDatabase final : public Asset
{
public:
    void Describe(Fields& fields) override;

    /// The first template that is a `T`; null when there is none.
    template <class T> T* GetActorPfb() const { return ViewTemplates::FirstOf<T>(_actorsView); }
    template <class T> T* GetRandomActorPfb() const { return ViewTemplates::AnyOf<T>(_actorsView); }
    template <class T> std::vector<T*> AllOf() const { return ViewTemplates::AllOf<T>(_actorsView); }

private:
    std::vector<Ref<ABaseActorView>> _actorsView;
};

/// Makes the level's actors. Whoever requests one owns it, and destroys its view when it is done with it.
class IActorsController : public virtual Interface
{
public:
    /// The template itself. Throws when the level has none of that class.
    template <class T> T& ActorViewPfb() const
    {
        T* pfb = Database().GetActorPfb<T>();
        if (!pfb)
            ThrowMissingTemplate(TypeName<T>());
        return *pfb;
    }

    /// A new actor that has its view and nothing else yet. It ends with the level at the latest.
    template <class TView, class TActor> Owned<TActor> RequestActor()
    {
        const TView& pfb = ActorViewPfb<TView>();
        Owned<TActor> actor = OwnerOf(*this).template Own<TActor>();
        Bind(*actor, pfb);
        return actor;
    }

    /// The oldest living actor whose view is a `T`; null when there is none.
    template <class T> IActor* FindActor() const { return FindActorWith(WantedType::Of<T>()); }

protected:
    virtual const ActorDatabase& Database() const = 0;
    virtual void Bind(IActor& actor, const ABaseActorView& pfb) = 0;
    virtual IActor* FindActorWith(WantedType viewType) const = 0;

private:
    [[noreturn]] void ThrowMissingTemplate(std::string_view viewType) const;
};

class ActorsController final : public virtual IActorsController, public Owner
{
public:
    explicit ActorsController(const ActorDatabase& actorDatabase) : _actorDatabase(actorDatabase) {}

private:
    struct Entry
    {
        Ref<IActor> actor;
        Ref<ABaseActorView> view;
    };

    const ActorDatabase& Database() const override { return _actorDatabase; }
    void Bind(IActor& actor, const ABaseActorView& pfb) override;
    IActor* FindActorWith(WantedType viewType) const override;

    const ActorDatabase& _actorDatabase;
    ViewFactory _viewFactory;
    std::vector<Entry> _actors;
};

} // namespace cafe
