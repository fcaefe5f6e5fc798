/*
 * Stores the registrations of a scope and raises the errors for what a registration or a scene
 * lacks.
 */
#include "Engine/Injection/ContainerBuilder.h"

namespace cafe
{

void detail::ThrowMissingArgument(const Registration& registration, std::string_view type)
{
    throw std::logic_error(fmt::format("{} was registered without its {} argument", registration.name, type));
}

detail::Registration& ContainerBuilder::Add(std::string_view name, std::type_index type,
                                            std::function<Owner&(Resolver&, detail::Registration&)> make)
{
    // Each registration has its own allocation, because `Options` keeps a reference to it while
    // the vector may grow.
    auto& registration = *_registrations.emplace_back(std::make_unique<detail::Registration>());
    registration.name = name;
    // The default is its own class, which the first `As` clears.
    registration.handedOutAs = {type};
    registration.make = std::move(make);
    return registration;
}

void ContainerBuilder::ThrowNotInScene(std::string_view type) const
{
    throw std::logic_error(fmt::format("The scene {} has no {}", _scene.Key(), type));
}

} // namespace cafe
