/*
 * Works out on every frame what can be heard and hands it to the output. Each playing source is
 * first advanced and then turned into a voice with its gain and pan. Without an output the sources
 * still advance, so they end at the same time either way.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Engine.h"

namespace cafe
{
namespace
{

constexpr float FullCircle = 360;

// Falls in a straight line: between distances 1 and 10, a source at 5.5 gives 4.5 / 9 = 0.5. Equal
// distances never reach the division, since one of the two returns applies.
float LoudnessAt(float distance, const AudioSource& source)
{
    if (distance <= source.MinDistance)
        return 1;
    if (distance >= source.MaxDistance)
        return 0;
    return (source.MaxDistance - distance) / (source.MaxDistance - source.MinDistance);
}

} // namespace

AudioSystem& AudioSystem::Get()
{
    return Engine::System<AudioSystem>();
}

AudioSystem::AudioSystem()
{
    EveryFrame(Phase::Audio).Subscribe(*this, [this] { Update(); });
}

std::uint64_t AudioSystem::Add(Lifetime& playing, AudioSource& source)
{
    _sources.Add(playing, source);
    return ++_lastVoice;
}

void AudioSystem::Update()
{
    const AudioListener* listener = nullptr;
    // Each listener overwrites the one before, so the last in the list is kept.
    _listeners.ForEach([&listener](const AudioListener& later) { listener = &later; });

    _voices.clear();
    _sources.ForEach([&](AudioSource& source) {
        // A voice added since the last update gets no time yet, so that it is first reported at
        // its beginning.
        source.Advance(source._voice <= _lastSounded ? Time::Delta(Clock::Real) : 0);
        if (!source.IsPlaying())
            return;
        // A silent source keeps moving but is not listed. Turned up again, it is heard from the
        // place it has reached by then.
        if (const Voice voice = VoiceOf(source, listener); voice.gain > 0)
            _voices.push_back(voice);
    });
    _lastSounded = _lastVoice;

    if (auto* output = Engine::Find<IAudioOutput>())
        output->Sound(_voices);
}

Voice AudioSystem::VoiceOf(const AudioSource& source, const AudioListener* listener) const
{
    Voice voice{.id = source._voice,
                .clip = source._sounding.Get(),
                .position = source._position,
                .loop = source.Loop,
                .gain = Clamp01(source.Volume) * (source.Group ? *source.Group : _defaultGroup).Gain()};
    if (listener && source.SpatialBlend > 0)
    {
        const Vec3 offset = source.Object().Position() - listener->Object().Position();
        // 1 when the source is straight to the listener's right, -1 to the left, 0 ahead or
        // behind.
        const float side = glm::dot(Normalized(offset), listener->Object().Rotation() * Axis::Right);
        const float blend = Clamp01(source.SpatialBlend);
        // The blend limits how much distance can take away: at 0.5, a source beyond `MaxDistance`
        // keeps half its gain. A `Spread` of 180 halves the pan.
        voice.gain *= Lerp(1.0f, LoudnessAt(glm::length(offset), source), blend);
        voice.pan = side * blend * Clamp01(1 - source.Spread / FullCircle);
    }
    return voice;
}

} // namespace cafe
