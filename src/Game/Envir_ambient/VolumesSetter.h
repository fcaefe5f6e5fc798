/*
 * Lets other code change volume or muting by raising static events, without finding the component.
 * The handlers are attached in OnCreate, so an event raised earlier does not reach it.
 */
#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Engine.h"

namespace cafe
{

/// Passes the player's sound settings on to the mixer.
class VolumesSetter final : public Component
{
public:
    static constexpr std::string_view MusicParameter = "MVol";
    static constexpr std::string_view SoundParameter = "SVol";

    static inline Event<float> OnSetMusicValue;
    static inline Event<float> OnSetSoundValue;
    static inline Event<bool> OnSetMusicEnabled;
    static inline Event<bool> OnSetSoundEnabled;

    void Describe(Fields& fields) override { DESCRIBE(fields, _mixer, _musicGroup, _soundGroup); }

    // The value goes to the mixer unscaled, so the caller must give it in the parameter's own
    // units.
    void SetMusicValue(float volume) { _mixer->SetParameter(MusicParameter, volume); }
    void SetSoundValue(float volume) { _mixer->SetParameter(SoundParameter, volume); }

private:
    void OnCreate() override;

    Ref<AudioMixer> _mixer;
    Ref<AudioMixerGroup> _musicGroup;
    Ref<AudioMixerGroup> _soundGroup;
};

} // namespace cafe
