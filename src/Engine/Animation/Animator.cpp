/*
 * Runs state machines that choose clips, and lays the result on scene objects while a picture is
 * collected. The system advances the enabled animators once per frame: each layer first takes at
 * most one transition, then moves its clip times and fades and raises events. Posing is a separate
 * path, started by the graphics for a viewpoint, that reads the playbacks without changing them
 * and is undone once collecting ends. The controller is shared and only read here, while
 * parameters, playbacks and weights belong to the single animator.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/Poser.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Models/Model.h"
#include "Engine/Reactive/Timers.h"

namespace cafe
{
namespace
{

constexpr std::string_view FirstClip = "*";
/// How many states of a layer can be fading at once; one more pushes out the oldest.
constexpr std::size_t MostPlaybacks = 4;
/// How far from its origin a model, or its shadow, may show.
constexpr float Reach = 6;

/// One visit of a state.
struct Playback
{
    int state = 0;
    /// Seconds into the clip.
    float time = 0;
    /// From 0 to 1 as it takes over from the playbacks before it.
    float fade = 1;
    // Above 0 whenever the fade starts below 1, so dividing by it is sound.
    float fadeSeconds = 0;
};

const AnimationClip* ClipOf(const AnimatorState& state, const Model* model)
{
    // A state without a clip needs no model and yields null, which SetUp turns into a length of 0.
    // The other ways out are a clip owned by the model or a DataError.
    if (state.Clip.empty())
        return nullptr;
    if (!model)
        throw DataError(fmt::format("no model is named for the clip \"{}\"", state.Clip));
    // With a model that has no clips, "*" falls through to the search by name.
    if (state.Clip == FirstClip && !model->Clips.empty())
        return model->Clips.front().get();
    if (const AnimationClip* clip = model->FindClip(state.Clip))
        return clip;
    throw DataError(fmt::format("{} has no clip \"{}\"", model->Path(), state.Clip));
}

} // namespace

/// One animator's way through one layer of its controller.
struct Animator::LayerRun
{
    struct State
    {
        const AnimationClip* clip;
        float length;
        int speedParameter;
    };

    int Current() const { return playbacks.back().state; }

    const AnimatorLayer* layer;
    std::vector<State> states;
    /// The last is the current one; those before it are fading out.
    std::vector<Playback> playbacks;
    float weight;
    /// Follows the weight over a fade, so that a change of weight does not snap the limbs.
    float influence;
    // Set at once by SetLayerWeight; the influence then catches up in Advance.
    float wantedInfluence;
};

/// Runs the enabled animators in every frame, and has them pose for every picture.
class AnimationSystem final : public Owner
{
public:
    AnimationSystem()
    {
        // This controller never goes through OnLoaded, so its layer is not linked. That does no
        // harm, as it has neither transitions nor parameters to resolve.
        Looping.Layers.emplace_back().States.push_back({.Name = "Loop", .Clip = std::string(FirstClip)});
        EveryFrame(Phase::Animation).Subscribe(*this, [this] {
            Animators.ForEach([seconds = Time::Delta()](Animator& animator) { animator.Advance(seconds); });
        });
        Graphics::Get().OnPose.Subscribe(*this, [this](const Viewpoint* view) { PoseFor(*view); });
        Graphics::Get().OnCollected.Subscribe(*this, [this] { PutToRest(); });
    }

    LiveList<Animator> Animators;
    /// Stands in for the animators that have no controller.
    AnimatorController Looping;

private:
    void PoseFor(const Viewpoint& view)
    {
        Animators.ForEach([&](Animator& animator) {
            // Only the pose is skipped for a figure out of view. Its states and events have
            // already advanced in the frame's own pass.
            if (!view.Sees(animator.Object(), Reach))
                return;
            animator.Pose();
            _posed.push_back(&animator);
        });
    }

    void PutToRest()
    {
        for (Animator* animator : _posed)
            animator->Rest();
        _posed.clear();
    }

    // Plain pointers, filled by PoseFor and emptied by PutToRest, so that only animators that were
    // posed are put back.
    std::vector<Animator*> _posed;
};

REGISTER_TYPE(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields)
{
    DESCRIBE(fields, Controller, Clips, Speed);
}

void Animator::OnLoaded()
{
    SetUp();
}

void Animator::OnEnable()
{
    // A controller that is already set means SetUp has run. It appends to the parameters and runs,
    // so a second pass would double them.
    if (!_controller)
        SetUp();
    Engine::System<AnimationSystem>().Animators.Add(WhileEnabled(), *this);
}

void Animator::SetUp()
{
    _controller = Controller ? Controller.Get() : &Engine::System<AnimationSystem>().Looping;
    // With neither a controller nor clips there is nothing to loop. The animator stays without
    // layers, and naming a state or parameter then throws.
    if (!Controller && !Clips)
        return;
    // Copies the starting values, because other animators may use the same controller with values
    // of their own.
    for (const AnimatorParameter& parameter : _controller->Parameters)
        _parameters.push_back(parameter.Value);
    const Model* model = Clips ? Clips.Get() : _controller->Clips.Get();
    for (const AnimatorLayer& layer : _controller->Layers)
    {
        // Wanted and actual influence start out equal, so a layer does not fade in when the
        // animator is set up.
        const float influence = layer.Influence(layer.Weight);
        LayerRun run{&layer, {}, {}, layer.Weight, influence, influence};
        for (const AnimatorState& state : layer.States)
        {
            const AnimationClip* clip = ClipOf(state, model);
            run.states.push_back({clip, clip ? clip->Length : 0, _controller->FindParameter(state.SpeedBy)});
        }
        // Enter drops the oldest playback before it would exceed this number, so the list never
        // outgrows its reserve. The single default playback starts the first state at time 0,
        // fully faded in, without calling its behaviours.
        run.playbacks.reserve(MostPlaybacks);
        run.playbacks.emplace_back();
        _runs.push_back(std::move(run));
    }
}

void Animator::Play(std::string_view state)
{
    const auto [run, index] = FindState(state);
    if (run.Current() != index)
        Enter(run, index, _controller->FadeSeconds);
}

void Animator::CrossFade(std::string_view state, float share)
{
    const auto [run, index] = FindState(state);
    // The length is that of the state being entered: a share of 0.25 of a 2 second clip fades for
    // 0.5 seconds. A state without a clip has length 0 and takes over at once.
    if (run.Current() != index)
        Enter(run, index, share * run.states[index].length);
}

std::string_view Animator::CurrentState(int layer) const
{
    const LayerRun& run = _runs.at(layer);
    return run.layer->States[run.Current()].Name;
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    _parameters[ParameterIndex(parameter)] = value;
}

float Animator::GetFloat(std::string_view parameter) const
{
    return _parameters[ParameterIndex(parameter)];
}

void Animator::SetLayerWeight(int layer, float weight)
{
    LayerRun& run = _runs.at(layer);
    run.weight = weight;
    run.wantedInfluence = run.layer->Influence(weight);
}

float Animator::LayerWeight(int layer) const
{
    return _runs.at(layer).weight;
}

Stream<> Animator::OnEvent(std::string name) const
{
    return Stream<>([events = _onEvent.AsStream(), name = std::move(name)](Lifetime& lifetime, Handler<> handler) {
        // A single event carries the names of all animation events, so each subscription compares
        // the name for itself. It keeps its own copy, since the stream may be subscribed to again.
        return events.Subscribe(lifetime, [name, handler = std::move(handler)](const std::string& raised) {
            if (raised == name)
                handler();
        });
    });
}

std::pair<Animator::LayerRun&, int> Animator::FindState(std::string_view name)
{
    // Layers are searched in order, so a name used in two layers means the state in the earlier
    // one.
    for (LayerRun& run : _runs)
    {
        if (const int index = run.layer->FindState(name); index >= 0)
            return {run, index};
    }
    throw std::invalid_argument(fmt::format("The animator of {} has no state \"{}\"", Object().Path(), name));
}

int Animator::ParameterIndex(std::string_view name) const
{
    if (const int index = _controller ? _controller->FindParameter(name) : -1; index >= 0)
        return index;
    throw std::invalid_argument(fmt::format("The animator of {} has no parameter \"{}\"", Object().Path(), name));
}

void Animator::Enter(LayerRun& run, int state, float fadeSeconds)
{
    if (run.playbacks.size() == MostPlaybacks)
        run.playbacks.erase(run.playbacks.begin());
    // Without a fade the state starts at 1, which also keeps Advance from dividing by zero.
    run.playbacks.push_back({state, 0, fadeSeconds > 0 ? 0.0f : 1.0f, fadeSeconds});
    // Called after the playback is added, so a behaviour that asks for the current state of this
    // layer gets the new one.
    for (const Ref<StateBehaviour>& behaviour : run.layer->States[state].Behaviours)
        Guarded([&] { behaviour->OnStateEnter(*this); });
}

void Animator::Advance(float seconds)
{
    for (LayerRun& run : _runs)
    {
        // Transitions come first, so a state entered here already moves in this frame. Layers run
        // in order, and a trigger used up by one is no longer set for those after it.
        TakeTransition(run);
        Advance(run, seconds * Speed);
    }
}

void Animator::TakeTransition(LayerRun& run)
{
    const int current = run.Current();
    for (const AnimatorTransition& transition : run.layer->Transitions)
    {
        // An index of -1 leaves that condition out. Any value other than 0 counts as set.
        if ((transition.from >= 0 && transition.from != current) ||
            (transition.required >= 0 && _parameters[transition.required] == 0) ||
            (transition.forbidden >= 0 && _parameters[transition.forbidden] != 0))
            continue;
        // Only a trigger starts a state over: a condition that merely goes on holding must not.
        const bool triggered = transition.required >= 0 && _controller->Parameters[transition.required].Trigger;
        // Cleared before Enter, so that a behaviour which sets the trigger again is not overruled.
        if (triggered)
            _parameters[transition.required] = 0;
        // A plain condition that leads to the current state enters nothing but still ends the
        // search. While it holds, the transitions listed after it are not reached.
        if (triggered || transition.to != current)
            Enter(run, transition.to, _controller->FadeSeconds);
        return;
    }
}

void Animator::Advance(LayerRun& run, float seconds)
{
    if (run.influence != run.wantedInfluence)
    {
        // The largest step for this frame: 0.03 seconds of a 0.12 second fade allow 0.25. The
        // clamp then reaches the wanted value without overshooting it. The seconds already include
        // the animator's Speed, so fades slow down and stop with it.
        const float most = _controller->FadeSeconds > 0 ? seconds / _controller->FadeSeconds : 1;
        run.influence = glm::clamp(run.wantedInfluence, run.influence - most, run.influence + most);
    }

    // The loop below ends with the current playback, so afterwards from and to span the stretch
    // that this one covered in the frame, before any wrapping.
    const float from = run.playbacks.back().time;
    float to = from;
    for (Playback& playback : run.playbacks)
    {
        const AnimatorState& state = run.layer->States[playback.state];
        const auto& [clip, length, speedParameter] = run.states[playback.state];
        to = playback.time + seconds * state.Speed * (speedParameter < 0 ? 1 : _parameters[speedParameter]);
        // A looping clip of length 1 that gets to 1.2 goes on at 0.2, while a Once state stays at
        // its end. Length 0 is caught first because fmod by zero gives no number.
        playback.time = to < length ? to : state.Once || length == 0 ? length : std::fmod(to, length);
        if (playback.fade < 1)
            playback.fade = std::min(playback.fade + seconds / playback.fadeSeconds, 1.0f);
    }
    // A current playback at full fade hides those before it, so they can go.
    if (run.playbacks.size() > 1 && run.playbacks.back().fade >= 1)
        run.playbacks.erase(run.playbacks.begin(), run.playbacks.end() - 1);

    const int current = run.Current();
    const AnimatorState& state = run.layer->States[current];
    const float length = run.states[current].length;
    // The unwrapped time is compared, as the stored one has been held at the length. State 0 is
    // the default and has nowhere to return to, so it rests at its end.
    if (state.Once && to >= length && current != 0)
        Enter(run, 0, _controller->FadeSeconds);
    // Last, because a listener may well play another state.
    for (const AnimationEvent& event : state.Events)
    {
        // The start of the stretch counts and its end does not, so an event on the border of two
        // frames is raised once. For a loop of length 1 going from 0.9 to 1.2, an event at 0.1 is
        // found through 0.1 + 1 < 1.2.
        if (event.Time < to && (event.Time >= from || (!state.Once && event.Time + length < to)))
            _onEvent.Raise(event.Name);
    }
}

void Animator::Pose()
{
    if (!_poser)
        _poser = std::make_unique<Poser>(Object());
    _poser->Begin();
    for (const LayerRun& run : _runs)
    {
        // A lone state without a clip would only reproduce the layers below. While others still
        // fade it has to be blended, as they fade towards those layers.
        if (run.influence <= 0 || (run.playbacks.size() == 1 && !run.states[run.Current()].clip))
            continue;
        for (const Playback& playback : run.playbacks)
        {
            // The oldest is the ground that the rest fade over, so its own fade is ignored. With
            // later fades of 0.5 and 0.2, the three playbacks show at 0.4, 0.4 and 0.2.
            const bool oldest = &playback == &run.playbacks.front();
            _poser->Blend(run.states[playback.state].clip, playback.time, oldest ? 1 : playback.fade);
        }
        _poser->EndLayer(run.influence, run.layer->Nodes);
    }
    _poser->Apply();
}

void Animator::Rest()
{
    // Needs an earlier Pose, which creates the poser.
    _poser->Restore();
}

} // namespace cafe
