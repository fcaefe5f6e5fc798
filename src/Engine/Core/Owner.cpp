/*
 * Gives owners a two-step death: `Retirement` ends the lifetime at once and parks the object in
 * `retired`, and `FreeRetired` deletes it later. Without an engine it is deleted straight away.
 */
#include "Engine/Core/Owner.h"

#include "Engine/Core/Engine.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace cafe
{
namespace
{

std::vector<std::unique_ptr<Owner>> retired;

} // namespace

void detail::Retirement::operator()(Owner* owner) const
{
    std::unique_ptr<Owner> doomed(owner);
    doomed->GetLifetime().End();
    if (Engine::Exists())
        retired.push_back(std::move(doomed));
}

// Each pointer leaves its slot before the destructor runs, since a `push_back` from there may move
// the vector's storage.
bool detail::FreeRetired()
{
    const bool any = !retired.empty();
    // Freeing one may retire more, so the list can grow under the loop.
    for (std::size_t i = 0; i < retired.size(); ++i) // NOLINT(modernize-loop-convert)
        std::exchange(retired[i], nullptr).reset();
    retired.clear();
    return any;
}

void detail::ThrowEmptyRef(std::string_view type)
{
    throw std::logic_error(fmt::format("The {} behind this reference is gone or was never set", type));
}

Owner::~Owner()
{
    // Cleared first, so that a `Ref` used by the cancellations below already reads as empty.
    if (_presence)
        _presence->exists = false;
    _lifetime.End();
}

std::string Owner::ClassName() const
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    // Wrapped to look like the signature `ArgumentName` expects: "[T = cafe::Thing]" gives
    // "Thing".
    return std::string(detail::ArgumentName(fmt::format("[T = {}]", readable.get())));
}

const Shared<detail::Presence>& Owner::Presence() const
{
    if (!_presence)
        _presence = Shared(new detail::Presence);
    return _presence;
}

} // namespace cafe
