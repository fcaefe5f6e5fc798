/*
 * Plays the sounds of things, the hero and animals, all through Play, which sets clip and loop
 * before starting the source. The hero's steps and skates share _isPlaying and one source; the
 * animal calls run in an endless task.
 */
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

REGISTER_TYPE(SoundsCollector);
REGISTER_TYPE(PlayerSoundsCollector);
REGISTER_TYPE(RandomSoundsCollector);

namespace
{
constexpr float AllRound = 360;
constexpr float Earshot = 10;
} // namespace

void SoundsCollector::Describe(Fields& fields)
{
    DESCRIBE(fields, _mainClip, _doneClip, _soundSource);
}

void SoundsCollector::InteractSound(bool isLoop)
{
    Play(Source(), _mainClip, isLoop);
}

void SoundsCollector::Done()
{
    Play(Source(), _doneClip);
}

void SoundsCollector::StopSound()
{
    Source().Clip = nullptr;
    Source().Stop();
}

AudioSource& SoundsCollector::Source()
{
    if (!_soundSource)
    {
        // An AudioSource already on the object is reused but gets these settings too; a source
        // assigned in the data keeps its own.
        auto* beside = Object().Find<AudioSource>();
        _soundSource = beside ? *beside : Object().Add<AudioSource>();
        _soundSource->SpatialBlend = 1;
        _soundSource->Spread = AllRound;
        _soundSource->MaxDistance = Earshot;
    }
    return *_soundSource;
}

void SoundsCollector::Play(AudioSource& source, const Ref<AudioClip>& clip, bool loop)
{
    source.Clip = clip;
    source.Loop = loop;
    source.Play();
}

void PlayerSoundsCollector::Describe(Fields& fields)
{
    SoundsCollector::Describe(fields);
    DESCRIBE(fields, _steps, _rollers, _jetpack, _stepsSource, _stepDelayCoef, _rollerDelayCoef);
}

void PlayerSoundsCollector::PlayInCadence(const std::vector<Ref<AudioClip>>& clips, float pause)
{
    // Callers may ask on every step: with a pause of 0.4, one clip starts per 0.4 seconds. The
    // callback keeps clips by reference, so pass a list that lives as long as this component.
    if (!_isMove || _isPlaying)
        return;
    _isPlaying = true;
    Play(*_stepsSource, Random::Pick(clips));
    _pause = Delay(pause).Subscribe(*this, [this, &clips, pause] {
        _isPlaying = false;
        PlayInCadence(clips, pause);
    });
}

void PlayerSoundsCollector::Jetpack()
{
    if (!_isMove)
        _stepsSource->Stop();
    else if (!std::exchange(_isPlaying, true))
        Play(*_stepsSource, _jetpack, true);
}

void PlayerSoundsCollector::ForceStop()
{
    _stepsSource->Stop();
    _isPlaying = false;
    // A delay left pending would clear the flag and could start another clip after the stop.
    _pause.Dispose();
}

void RandomSoundsCollector::Describe(Fields& fields)
{
    SoundsCollector::Describe(fields);
    DESCRIBE(fields, _timeMin, _timeMax, _animalSounds);
}

void RandomSoundsCollector::OnEnable()
{
    // Enabling the object again must not start a second loop beside the first.
    if (!std::exchange(_isStarted, true))
        CallForEver().Detach();
}

Task<> RandomSoundsCollector::CallForEver()
{
    while (true)
    {
        const float pause = Random::Float(_timeMin, _timeMax);
        const Ref<AudioClip> call = Random::Pick(_animalSounds);
        Play(Source(), call);
        // A 2-second call with a pause of 3 waits 5 seconds, so calls do not overlap.
        co_await Delay(call->Length() + pause);
    }
}

} // namespace cafe
