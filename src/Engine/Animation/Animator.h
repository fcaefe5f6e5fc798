#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Scene/Component.h"

namespace cafe
{

class Model;
class Poser;

/// Plays clips on the objects below its own, which it finds by name. A model with clips comes with one.
///
/// States, transitions and events run in every frame, on game time. A pose lasts only while a picture is collected:
/// the game always finds a bone, and whatever hangs on it, at rest, so it plays the same with and without a window.
/// A name that the controller does not know throws. A disabled animator keeps its state and stands at rest.
class Animator final : public Component
{
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Fades to a state of any layer. The state that is already playing goes on, so this may be called every frame.
    void Play(std::string_view state);
    /// The same, with a fade that lasts for a share of that state's clip.
    void CrossFade(std::string_view state, float share);
    std::string_view CurrentState(int layer = 0) const;

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// Fires whenever a state passes its event of that name.
    Stream<> OnEvent(std::string name) const;

    /// Without one, the model's first clip loops.
    Ref<AnimatorController> Controller;
    /// The model that holds the clips; the controller's when empty.
    Ref<Model> Clips;
    float Speed = 1;

private:
    friend class AnimationSystem;

    struct LayerRun;

    void OnEnable() override;

    void SetUp();
    std::pair<LayerRun&, int> FindState(std::string_view name);
    int ParameterIndex(std::string_view name) const;
    void Enter(LayerRun& run, int state, float fadeSeconds);
    void TakeTransition(LayerRun& run);
    void Advance(float seconds);
    void Advance(LayerRun& run, float seconds);
    void Pose();
    void Rest();

    const AnimatorController* _controller = nullptr;
    std::vector<LayerRun> _runs;
    std::vector<float> _parameters;
    std::unique_ptr<Poser> _poser;
    Event<std::string> _onEvent;
};

} // namespace cafe
