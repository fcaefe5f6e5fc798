#pragma once

#include "Engine/Assets/Asset.h"

namespace cafe
{

class Animator;
class Model;

/// Code that runs with a state. All animators of the controller share the one object.
class StateBehaviour : public Asset
{
public:
    virtual void OnStateEnter(Animator&) {}
};

/// Raised by the animator when its state passes that second of the clip.
struct AnimationEvent
{
    void Describe(Fields& fields) { DESCRIBE(fields, Name, Time); }

    std::string Name;
    float Time = 0;
};

struct AnimatorState
{
    void Describe(Fields& fields) { DESCRIBE(fields, Name, Clip, Once, Speed, SpeedBy, Events, Behaviours); }

    std::string Name;
    /// With none, the layers below show through. "*" is the first clip of the model.
    std::string Clip;
    /// Returns to the layer's default state at the end of the clip, where others loop.
    bool Once = false;
    float Speed = 1;
    /// A parameter that multiplies the speed.
    std::string SpeedBy;
    std::vector<AnimationEvent> Events;
    std::vector<Ref<StateBehaviour>> Behaviours;
};

/// Taken when the parameter or trigger `If` is set and the parameter `Unless` is not; either may be left out.
struct AnimatorTransition
{
    void Describe(Fields& fields) { DESCRIBE(fields, From, To, If, Unless); }

    /// Empty for any state.
    std::string From;
    std::string To;
    std::string If;
    std::string Unless;

    /// The same four as indices, -1 for none; the controller fills them in.
    int from = -1, to = -1, required = -1, forbidden = -1;
};

/// One state machine, whose pose is laid over those of the layers before it.
struct AnimatorLayer
{
    void Describe(Fields& fields) { DESCRIBE(fields, States, Transitions, Weight, WeightCurve, Nodes); }

    /// -1 when there is none.
    int FindState(std::string_view name) const;
    /// How much of the layer's pose shows at a weight.
    float Influence(float weight) const;

    /// The first is the default.
    std::vector<AnimatorState> States;
    /// The first that applies is taken.
    std::vector<AnimatorTransition> Transitions;
    float Weight = 1;
    /// Points of (weight, influence), by rising weight. Without any the two are the same.
    std::vector<Vec2> WeightCurve;
    /// The only nodes that it moves; empty for all.
    std::vector<std::string> Nodes;
};

struct AnimatorParameter
{
    void Describe(Fields& fields) { DESCRIBE(fields, Name, Value, Trigger); }

    std::string Name;
    float Value = 0;
    /// A trigger stays set until a transition uses it up.
    bool Trigger = false;
};

/// The states and transitions of a kind of figure: "config/animators/NAME". It names clips and leaves it to the
/// animator to say whose they are, so that all machines share one controller, and all pets another.
class AnimatorController final : public Asset
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;

    /// A controller whose layers and parameters come before this one's.
    Ref<AnimatorController> Base;
    /// States that take the place of the base's of the same name.
    std::vector<AnimatorState> Replace;
    /// The model that holds the clips, for animators that name none.
    Ref<Model> Clips;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;
    /// How long one state fades into the next, unless a cross-fade says otherwise.
    float FadeSeconds = 0.12f;
};

} // namespace cafe
