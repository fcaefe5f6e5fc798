/*
 * Plays one source and checks its clock, its loudness and the loading of its clip. Without an
 * output the source must keep time by itself; with a Recorder in place, the voices handed over in
 * the last frame can be inspected.
 */
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

// Copies the voices because a span does not own what it shows. Each call replaces the former list.
struct Recorder final : IAudioOutput
{
    void Sound(std::span<const Voice> voices) override { heard.assign(voices.begin(), voices.end()); }

    std::vector<Voice> heard;
};

class AudioTest : public EngineTest
{
protected:
    AudioTest() { _source.Clip = Assets::Get<AudioClip>("audio/animals/cow_1.ogg"); }

    // The initialiser runs before the constructor's body, which can therefore already set the
    // clip.
    AudioSource& _source = SceneObject::Create("Cow").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsClipsLengthOfRealTime)
{
    // Game time is stopped, so the source has to run out on real time.
    Time::SetScale(0);
    _source.Play();
    RunFor(_source.Clip->Length() - 0.1f);
    EXPECT_TRUE(_source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(_source.IsPlaying());

    _source.Play();
    _source.Loop = true;
    RunFor(_source.Clip->Length() * 2.5f);
    // Two and a half lengths end in the middle of the third round.
    EXPECT_NEAR(_source.Position(), _source.Clip->Length() / 2, 0.05f);
    _source.Play();
    EXPECT_EQ(_source.Position(), 0);

    _source.Object().SetActive(false);
    EXPECT_FALSE(_source.IsPlaying());
    // An inactive object's source ignores the call.
    _source.Play();
    EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(AudioTest, LoudnessFollowsDistanceAndTheMixer)
{
    const Recorder& output = Engine::Provide<IAudioOutput>(std::make_unique<Recorder>());
    SceneObject::Create("Ear").Add<AudioListener>();
    // Four settings, then the expected gain and pan. Gain falls from 1 at distance 1 through 0.5
    // at 5.5 to nothing at 11. A blend of 0 ignores distance, and a spread of 360 brings the sound
    // back to the centre.
    const struct
    {
        float x, blend, spread, volume, gain, pan;
    } cases[]{{-1, 1, 0, 1, 1, -1},
              {5.5f, 1, 360, 1, 0.5f, 0},
              {11, 1, 0, 1, 0, 0},
              {11, 0, 0, 0.25f, 0.25f, 0},
              {0, 0, 0, -80, 0, 0}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        _source.Object().SetPosition({each.x, 0, 0});
        _source.SpatialBlend = each.blend;
        _source.Spread = each.spread;
        ASSERT_TRUE(AudioMixer::Main().SetParameter("SVol", each.volume));
        _source.Play();
        RunFrames(1);
        EXPECT_EQ(AudioMixer::Main().Parameter("SVol"), each.volume);
        // A voice with no gain is not passed on at all.
        ASSERT_EQ(output.heard.size(), each.gain > 0 ? 1 : 0);
        for (const Voice& voice : output.heard)
        {
            EXPECT_FLOAT_EQ(voice.gain, each.gain);
            EXPECT_FLOAT_EQ(voice.pan, each.pan);
            EXPECT_EQ(voice.position, 0);
        }
    }
}

TEST_F(AudioTest, AFileThatIsNoSoundFailsTheLoadByName)
{
    // Starts like a real Ogg file, so a look at the first bytes is not enough to refuse it.
    WriteAsset("audio/broken.ogg", "OggS and nothing more");
    EXPECT_THAT([] { Assets::Get<AudioClip>("audio/broken.ogg"); }, FailsWith("audio/broken.ogg"));
}

} // namespace
} // namespace cafe
