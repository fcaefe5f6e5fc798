#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"

namespace cafe
{

/// The sounds of one thing: a main clip while it works and another when it is done. Given no source, it plays from
/// where it stands, audible within ten metres.
class SoundsCollector : public Component
{
public:
    void Describe(Fields& fields) override;

    void InteractSound(bool isLoop);
    void Done();
    void StopSound();

protected:
    AudioSource& Source();
    static void Play(AudioSource& source, const Ref<AudioClip>& clip, bool loop = false);

private:
    Ref<AudioClip> _mainClip;
    Ref<AudioClip> _doneClip;
    Ref<AudioSource> _soundSource;
};

/// The hero's steps, skates and jetpack. The hero sets `SetMoving` and asks for its sound on every step of its way.
class PlayerSoundsCollector final : public SoundsCollector
{
public:
    void Describe(Fields& fields) override;

    void SetMoving(bool isMove) { _isMove = isMove; }
    void StepPlayer() { PlayInCadence(_steps, _stepDelayCoef); }
    void RollPlayer() { PlayInCadence(_rollers, _rollerDelayCoef); }
    void Jetpack();
    void ForceStop();

private:
    void PlayInCadence(const std::vector<Ref<AudioClip>>& clips, float pause);

    std::vector<Ref<AudioClip>> _steps;
    std::vector<Ref<AudioClip>> _rollers;
    Ref<AudioClip> _jetpack;
    Ref<AudioSource> _stepsSource;
    float _stepDelayCoef = 0;
    float _rollerDelayCoef = 0;
    bool _isMove = false;
    bool _isPlaying = false;
    Subscription _pause;
};

/// An animal's calls, with a random silence after each.
class RandomSoundsCollector final : public SoundsCollector
{
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Task<> CallForEver();

    float _timeMin = 0;
    float _timeMax = 0;
    std::vector<Ref<AudioClip>> _animalSounds;
    bool _isStarted = false;
};

} // namespace cafe
