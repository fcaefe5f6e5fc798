#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Game/Envir_ambient/SoundsCollector.h"

namespace cafe
{

/// Plays tunes picked at random, one after another.
class BGMusicCollector final : public SoundsCollector
{
public:
    void Describe(Fields& fields) override;

    /// Flips the sound parameter of the mixer between two fixed values, for trying out a control.
    void Test();

private:
    void OnCreate() override { PlayForEver().Detach(); }
    Task<> PlayForEver();

    std::vector<Ref<AudioClip>> _bgMusic;
    Ref<AudioMixer> _mixer;
};

} // namespace cafe
