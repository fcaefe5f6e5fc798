#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

namespace cafe
{

/// Plays one clip at a time, by real time, and in the same way whether or not anything can be heard. It stops when it
/// is disabled.
class AudioSource final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Starts `Clip` from its beginning, cutting off whatever was playing. Without a clip, or disabled, it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing.IsAlive() && _sounding; }
    /// Seconds into the clip that is playing.
    float Position() const { return _position; }

    Ref<AudioClip> Clip;
    /// Empty means the main mixer's first group.
    Ref<AudioMixerGroup> Group;
    /// May change while it plays, like everything below.
    bool Loop = false;
    bool PlayOnEnable = false;
    float Volume = 1;

    /// 0 is heard the same everywhere; 1 is heard from where the object is.
    float SpatialBlend = 0;
    /// At 0 degrees the sound comes from its own side; at 360 from all round.
    float Spread = 0;
    /// The loudness falls from full at the one to nothing at the other.
    float MinDistance = 1;
    float MaxDistance = 10;

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    Lifetime _playing;
    Ref<AudioClip> _sounding;
    std::uint64_t _voice = 0;
    float _position = 0;
};

/// The ear that spatial sources are heard from: the one enabled last. With none, they are heard as from close by.
class AudioListener final : public Component
{
private:
    void OnEnable() override;
};

} // namespace cafe
