/*
 * Starts and stops the playing of a source and keeps its place in the clip. Each start renews a
 * lifetime under which the audio system lists the source. The system then advances it once a frame
 * until the clip runs out or a stop ends that lifetime.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"

namespace cafe
{

REGISTER_TYPE(AudioSource);
REGISTER_TYPE(AudioListener);

void AudioSource::Describe(Fields& fields)
{
    DESCRIBE(fields, Clip, Group, Loop, PlayOnEnable, Volume, SpatialBlend, Spread, MinDistance, MaxDistance);
}

void AudioSource::Play()
{
    Stop();
    // Create hooks run before the enable hooks, and may already play.
    if (!Clip || !IsEnabled() || !Object().IsActiveInHierarchy())
        return;
    // `Clip` may be replaced during play; the voice and its length stay with this one.
    _sounding = Clip;
    _playing.Restart(*this);
    _voice = AudioSystem::Get().Add(_playing, *this);
}

void AudioSource::Stop()
{
    _playing.End();
    _sounding = nullptr;
    _position = 0;
}

void AudioSource::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Advance(float seconds)
{
    _position += seconds;
    // Wraps and keeps the overshoot: 2.5 seconds into a 2 second clip becomes 0.5.
    if (_sounding && Loop)
        _position = std::fmod(_position, _sounding->Length());
    else if (!_sounding || _position >= _sounding->Length())
        Stop();
}

void AudioListener::OnEnable()
{
    AudioSystem::Get().Add(WhileEnabled(), *this);
}

} // namespace cafe
