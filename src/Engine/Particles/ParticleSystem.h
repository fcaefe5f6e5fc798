#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace cafe
{

class Texture;

/// Emits sprites from its object, along the object's up. Ready-made ones are in "templates/effects/".
///
/// Particles are only a picture: they are made when a frame is drawn, from random numbers of their own. Once emitted
/// they belong to the world and fade out even if their emitter is destroyed. The object's own scale sizes the effect;
/// that of its parents does not, so a thing can shrink away in a full-sized puff.
class ParticleSystem final : public Component
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Both act on the systems below this one too. A one-shot starts again; a loop that is playing goes on.
    void Play();
    void Stop();
    /// Whether it is still emitting.
    bool IsPlaying() const;

    /// For how many seconds a one-shot emits.
    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// Particles at the start, and then in each second.
    int Burst = 0;
    float Rate = 0;

    Ref<Texture> Picture;
    /// Each particle takes one of them.
    std::vector<Color> Colors{Color()};
    /// Each particle draws from these ranges: seconds, metres, metres a second, degrees a second.
    Vec2 Life{1}, Size{0.3f}, Speed{1}, Spin;
    /// What the size is multiplied by at the end of a life.
    float Growth = 1;
    /// The share of a life after which it fades out.
    float FadeFrom = 0.6f;
    /// The range of degrees by which a flight leans from the object's up: 90 is a flat ring.
    Vec2 Lean{0, 180};
    /// How far along its flight a particle starts.
    float Radius = 0;
    /// Downwards, in metres a second squared.
    float Gravity = 0;
    /// How quickly the air takes its speed, per second.
    float Drag = 0;

private:
    friend class ParticleWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Start();

    bool _playing = false;
    double _startTime = 0;
    /// How many particles of this play have been emitted or passed over.
    std::int64_t _emitted = 0;
};

} // namespace cafe
