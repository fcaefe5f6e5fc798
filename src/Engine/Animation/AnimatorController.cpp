/*
 * Prepares a controller for use once its fields are read: the base is merged in, states are
 * replaced, and names in transitions become indices. The order matters, because replacing needs
 * the base's layers and the indices refer to the finished lists. Animators later read those
 * indices every frame and search by name only when asked for a state or parameter.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Models/Model.h"

#include <algorithm>

namespace cafe
{
namespace
{

template <class Named> int IndexOf(const std::vector<Named>& list, std::string_view name)
{
    // The first match wins when a name occurs twice.
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// -1 for an empty name.
template <class Named> int Resolve(const std::vector<Named>& list, const std::string& name, std::string_view kind)
{
    const int index = IndexOf(list, name);
    if (index < 0 && !name.empty())
        throw DataError(fmt::format("there is no {} \"{}\"", kind, name));
    return index;
}

void ReplaceState(std::vector<AnimatorLayer>& layers, const AnimatorState& state)
{
    for (AnimatorLayer& layer : layers)
    {
        if (const int index = layer.FindState(state.Name); index >= 0)
        {
            // Takes over the whole state, keeping nothing of the old one. Its position stays the
            // same, so a replaced first state is still the default.
            layer.States[index] = state;
            return;
        }
    }
    throw DataError(fmt::format("there is no state \"{}\" to replace", state.Name));
}

void Link(AnimatorLayer& layer, const std::vector<AnimatorParameter>& parameters)
{
    // Animators start each layer in state 0, so there has to be one. The added state has no name
    // and no clip.
    if (layer.States.empty())
        layer.States.emplace_back();
    // Only checks that the parameter exists; the animator looks up the index itself.
    for (const AnimatorState& state : layer.States)
        Resolve(parameters, state.SpeedBy, "parameter");
    for (AnimatorTransition& transition : layer.Transitions)
    {
        if (transition.To.empty())
            throw DataError("a transition leads nowhere");
        // An empty name is handled apart, because Resolve could match it to a state that has no
        // name.
        transition.from = transition.From.empty() ? -1 : Resolve(layer.States, transition.From, "state");
        transition.to = Resolve(layer.States, transition.To, "state");
        transition.required = Resolve(parameters, transition.If, "parameter");
        transition.forbidden = Resolve(parameters, transition.Unless, "parameter");
    }
}

} // namespace

REGISTER_TYPE(AnimatorController);

int AnimatorLayer::FindState(std::string_view name) const
{
    return IndexOf(States, name);
}

float AnimatorLayer::Influence(float weight) const
{
    if (WeightCurve.empty())
        return weight;
    // Goes along the points until one lies beyond the weight. Between (0, 0) and (0.5, 1) a weight
    // of 0.25 gives 0.5; outside the curve the nearest end holds.
    Vec2 before = WeightCurve.front();
    for (const Vec2& point : WeightCurve)
    {
        if (weight < point.x)
            return point == before ? point.y : Lerp(before.y, point.y, (weight - before.x) / (point.x - before.x));
        before = point;
    }
    return before.y;
}

void AnimatorController::Describe(Fields& fields)
{
    DESCRIBE(fields, Base, Replace, Clips, Parameters, Layers, FadeSeconds);
}

void AnimatorController::OnLoaded()
{
    if (Base)
    {
        Clips = Clips ? Clips : Base->Clips;
        // The base's entries go in front, so a parameter named in both is found with the base's
        // value. FadeSeconds is not taken over.
        Parameters.insert(Parameters.begin(), Base->Parameters.begin(), Base->Parameters.end());
        Layers.insert(Layers.begin(), Base->Layers.begin(), Base->Layers.end());
    }
    for (const AnimatorState& state : Replace)
        ReplaceState(Layers, state);
    for (AnimatorLayer& layer : Layers)
        Link(layer, Parameters);
}

int AnimatorController::FindParameter(std::string_view name) const
{
    return IndexOf(Parameters, name);
}

} // namespace cafe
