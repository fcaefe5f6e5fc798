/*
 * Gives each new actor its view and keeps actor and view pairs in order of creation; a lookup by
 * view class walks them from the front.
 */
#include "Game/Core/ActorsController/ActorsController.h"

namespace cafe
{

REGISTER_TYPE(ActorDatabase);

void ActorDatabase::Describe(Fields& fields)
{
    DESCRIBE(fields, _actorsView);
}

void IActorsController::ThrowMissingTemplate(std::string_view viewType) const
{
    throw DataError(fmt::format("{} has no template with a {}", Database().Path(), viewType));
}

void ActorsController::Bind(IActor& actor, const ABaseActorView& pfb)
{
    ABaseActorView& view = _viewFactory.CreateAs(pfb);
    actor.Init(view);
    // Clients come and go for hours; those that have gone must not pile up here.
    std::erase_if(_actors, [](const Entry& entry) { return !entry.actor; });
    _actors.push_back({actor, view});
}

IActor* ActorsController::FindActorWith(WantedType viewType) const
{
    for (const auto& [actor, view] : _actors)
    {
        // Pairs are dropped only when another actor is bound, so either reference may be empty
        // here.
        if (actor && view && viewType.accepts(*view))
            return actor.Get();
    }
    return nullptr;
}

} // namespace cafe
