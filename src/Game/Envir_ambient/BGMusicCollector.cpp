#include "Game/Envir_ambient/BGMusicCollector.h"

#include "Game/Envir_ambient/VolumesSetter.h"

namespace cafe
{

REGISTER_TYPE(BGMusicCollector);

void BGMusicCollector::Describe(Fields& fields)
{
    SoundsCollector::Describe(fields);
    DESCRIBE(fields, _bgMusic, _mixer);
}

void BGMusicCollector::Test()
{
    constexpr float Lowest = -80;
    if (const std::optional<float> value = _mixer->Parameter(VolumesSetter::SoundParameter))
        _mixer->SetParameter(VolumesSetter::SoundParameter, *value == 0 ? Lowest : 0);
}

Task<> BGMusicCollector::PlayForEver()
{
    // A source is silent until it is enabled, which comes after every create hook.
    co_await WaitUntil([this] { return Source().IsRunning(); });
    while (true)
    {
        const Ref<AudioClip> tune = Random::Pick(_bgMusic);
        Play(Source(), tune);
        // On the real clock, like the tune itself: some screens all but stop the game's.
        co_await Delay(tune->Length(), Clock::Real);
    }
}

} // namespace cafe
