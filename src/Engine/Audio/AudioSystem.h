#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/LiveList.h"

namespace cafe
{

/// Moves the playing sources on every frame and tells the output how each of them sounds.
class AudioSystem final : public Owner
{
public:
    static AudioSystem& Get();

    AudioSystem();

    /// Answers the id of the source's new voice.
    std::uint64_t Add(Lifetime& playing, AudioSource& source);
    void Add(Lifetime& enabled, AudioListener& listener) { _listeners.Add(enabled, listener); }

private:
    void Update();
    Voice VoiceOf(const AudioSource& source, const AudioListener* listener) const;

    AudioMixerGroup& _defaultGroup = AudioMixer::Main().DefaultGroup();
    LiveList<AudioSource> _sources;
    LiveList<AudioListener> _listeners;
    std::vector<Voice> _voices;
    std::uint64_t _lastVoice = 0;
    /// Voices with a later id began in this frame, and have not sounded yet.
    std::uint64_t _lastSounded = 0;
};

} // namespace cafe
