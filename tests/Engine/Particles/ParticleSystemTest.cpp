/*
 * Plays particle effects and judges them by what they would draw. DrawnParticles collects a
 * frame's draw list without putting it on a screen and adds up the sprites in it, so the tests can
 * compare that count with the emitters' rates, bursts and lifetimes.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Templates.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

class ParticleSystemTest : public EngineTest
{
protected:
    static std::size_t DrawnParticles()
    {
        DrawList list;
        list.Begin(Viewpoint::Perspective({0, 1, -10}, {}, 40, {540, 960}, 1, 100), {}, {});
        Graphics::Get().Collect(list);
        std::size_t count = 0;
        // Each particle is taken to be one fan, so a count is exact only while the scene draws no
        // other sprites.
        for (const SpriteBatch::Group& group : list.Sprites.Groups())
            count += group.fanCount;
        return count;
    }
};

TEST_F(ParticleSystemTest, EveryEffectShowsWithoutTouchingTheGamesRandomNumbers)
{
    for (const std::string& file : Assets::List("templates/effects", ".json"))
    {
        Restart();
        // A copy, taken before the effect plays. If playing drew even one number from the game's
        // source, the two would differ at the comparison below.
        RandomSource untouched = Engine::Current().GetRandom();
        Templates::Get(file.substr(0, file.rfind('.'))).Clone().Get<ParticleSystem>().Play();
        RunFrames(6);
        EXPECT_TRUE(RunUntil([] { return DrawnParticles() > 0; }, 1)) << file;
        EXPECT_EQ(Random::Float(), untouched.Float(0, 1)) << file;
    }
}

TEST_F(ParticleSystemTest, ALoopThatWasNeverDrawnIsFoundInFullFlow)
{
    auto& steam = *LoadObjects(R"([{"components": {"ParticleSystem":
        {"Loop": true, "PlayOnEnable": true, "Rate": 10, "Life": 1}}}])")
                       .Find<ParticleSystem>();
    // Ten a second, each living one second, leaves 10 alive. The odd 0.05 keeps the count away
    // from the moment of an emission.
    RunFor(5.05f);
    EXPECT_EQ(DrawnParticles(), 10);
    steam.Stop();
    // Half a second after stopping, the older half has died and 5 remain.
    RunFor(0.5f);
    EXPECT_EQ(DrawnParticles(), 5);
}

TEST_F(ParticleSystemTest, ParticlesOutliveTheirEmitterButNotTheirScene)
{
    Scene& scene = LoadObjects(R"([{"components": {"ParticleSystem": {"Burst": 3, "Life": 5, "Duration": 0.5}},
        "children": [{"components": {"ParticleSystem": {"Burst": 2, "Life": 5}}}]}])");
    auto& puff = *scene.Find<ParticleSystem>();
    EXPECT_EQ(DrawnParticles(), 0);
    // Playing the parent plays its child too: 3 and 2 make 5. The parent's duration of 0.5 lies
    // between the two checks, at 0.4 and 0.6 seconds.
    puff.Play();
    RunFor(0.4f);
    EXPECT_TRUE(puff.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_EQ(DrawnParticles(), 5);

    puff.Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(DrawnParticles(), 5);
    Await(Scenes::Unload(scene));
    RunFrames(1);
    EXPECT_EQ(DrawnParticles(), 0);
}

} // namespace
} // namespace cafe
