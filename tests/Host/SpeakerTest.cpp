/*
 * Plays audio sources into a loopback speaker and measures how loud the left and right channels
 * come out. Hear runs the game frame by frame and takes one frame's worth of sound after each, so
 * game time and sound time advance together. The tests compare its result with two thresholds,
 * after HearSettled has let a change fade.
 */
#include "Host/Speaker.h"

#include "Engine/Audio/AudioSource.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

constexpr float Audible = 0.005f;
constexpr float Silent = 0.0001f;

class SpeakerTest : public EngineTest
{
protected:
    AudioSource& Source(std::string_view fields)
    {
        return *LoadObjects(fmt::format(R"([{{"components": {{"AudioSource": {{{}}}}}}}])", fields))
                    .Find<AudioSource>();
    }

    /// Plays on, and answers the root mean square of the left and of the right channel.
    Vec2 Hear(float seconds)
    {
        // The 60 has to agree with FrameTime, or sound and game would drift apart.
        constexpr int SamplesPerFrame = Speaker::LoopbackRate / 60;
        Vec2 energy;
        float count = 0;
        // Rounding keeps a quotient such as 29.999 from losing a frame. The time must round to at
        // least one frame, because the sums are divided by count.
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames, count += SamplesPerFrame)
        {
            RunFrames(1);
            for (const Vec2& sample : _speaker.Listen(SamplesPerFrame))
                energy += sample * sample;
        }
        return {std::sqrt(energy.x / count), std::sqrt(energy.y / count)};
    }

    /// Lets a change fade in first.
    Vec2 HearSettled()
    {
        Hear(0.2f);
        return Hear(0.5f);
    }

    Speaker& _speaker = Engine::Provide<IAudioOutput>(Speaker::OpenLoopback());
};

TEST_F(SpeakerTest, ASourceIsHeardFromItsSideForAsLongAsItLoops)
{
    // The listener is at the origin and the source will be 2 metres to its right, so y, the right
    // channel, is the louder one.
    SceneObject::Create("Ear").Add<AudioListener>();
    AudioSource& juicer = Source(R"("Clip": "audio/machines/juicer_loop.ogg", "SpatialBlend": 1)");
    juicer.Object().SetPosition({2, 0, 0});
    EXPECT_LT(Hear(0.1f).y, Silent);

    juicer.Play();
    RunFrames(1);
    // Set after playback has begun, so the change has to reach a sound that is already running.
    // The clip's whole length then passes, and what is heard afterwards can come from looping
    // alone.
    juicer.Loop = true;
    Hear(juicer.Clip->Length());
    const Vec2 heard = HearSettled();
    EXPECT_GT(heard.y, Audible);
    EXPECT_GT(heard.y, heard.x * 2);

    juicer.Object().Destroy();
    EXPECT_LT(HearSettled().y, Silent);
}

TEST_F(SpeakerTest, MusicIsStreamedPastItsQueueAndFollowsTheMixer)
{
    Source(R"("Clip": "audio/music/sunny_side.ogg", "Group": "config/mixer#Music", "PlayOnEnable": true)");
    Hear(3);
    EXPECT_GT(Hear(0.5f).x, Audible);

    // A stall in which the device runs dry.
    _speaker.Listen(Speaker::LoopbackRate * 2);
    // The samples before this were taken without running a frame, so the music has to pick up
    // again by itself.
    EXPECT_GT(HearSettled().x, Audible);

    AudioMixer::Main().SetParameter("MVol", 0);
    EXPECT_LT(HearSettled().x, Silent);
    AudioMixer::Main().SetParameter("MVol", 1);
    EXPECT_GT(HearSettled().x, Audible);
}

} // namespace
} // namespace cafe
