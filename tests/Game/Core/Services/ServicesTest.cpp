/*
 * Runs small game services and checks what callers can see: which cooldowns fire and when, how a
 * level catalogue is counted, which price a lookup gives, when a connection counts as lost and how
 * often a step sounds. The tests drive time themselves with RunFor and RunFrames, so an expected
 * text or count follows from the seconds or frames let through before it.
 */
#include "Engine/Services/Network.h"
#include "Game/Core/LevelsLoader/LevelLoader.h"
#include "Game/Core/Services/CooldownService.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/Envir_ambient/SoundsCollector.h"
#include "Game/NetworkChecker.h"
#include "Support/EngineTest.h"

namespace cafe
{

namespace
{

using ServicesTest = EngineTest;

TEST_F(ServicesTest, CooldownsLoopPauseAndMayBeRemovedFromTheirOwnHandler)
{
    CooldownService service;
    EveryFrame().Subscribe(service, [&service] { service.Tick(); });
    BaseCooldown leaving(1, true, false), once(1, false, false), looping(1, true, true), paused(1, false, false);
    std::string fired;
    const auto add = [&](BaseCooldown& cooldown, char mark) {
        cooldown.OnComplete().Subscribe(service, [&fired, mark] { fired += mark; });
        service.AddCooldown(cooldown);
    };
    add(leaving, 'x');
    add(once, 'o');
    add(looping, 'l');
    add(paused, 'p');
    // Subscribed after the marking handler, so x is written before the cooldown is removed in the
    // middle of the service's own Tick.
    leaving.OnComplete().Subscribe(service, [&] { service.RemoveCooldown(leaving); });
    paused.Pause();

    // At 1 second x, o and l fire and at 2 seconds the looping one fires again, giving xoll, while
    // the paused one keeps its full second.
    RunFor(2.5f);
    EXPECT_EQ(fired, "xoll");
    EXPECT_EQ(paused.GetLeftTime(), 1);

    paused.Unpause();
    // Looping outlives this Clear and fires at 3 seconds. The unpaused one is dropped, or its p
    // would appear within the 1.2 seconds.
    service.Clear(false);
    RunFor(1.2f);
    EXPECT_EQ(fired, "xolll");
}

TEST_F(ServicesTest, TheCatalogueNumbersLevelsAndRefusesAGap)
{
    WriteAsset("config/labels.json", R"({"Level": ["Tour/"]})");
    const auto write = [this](std::string_view name) { WriteAsset(fmt::format("scenes/Tour/{}.json", name), "{}"); };
    for (const char* name : {"Level_1", "Level_10", "Level_3", "Lobby"})
        write(name);
    LevelLoader loader;
    EXPECT_THAT([&] { Await(loader.InitializeAsync()); }, FailsWith("Missing level 2 on roadmap Tour"));
    EXPECT_THAT([&] { loader.LevelsCount("Tour"); }, FailsWith("Not initialized"));

    for (int level = 2; level < 10; ++level)
        write(fmt::format("Level_{}", level));
    // A refused initialization leaves the loader unusable but open to another try. Lobby does not
    // count, so eleven scenes give 10 levels.
    Await(loader.InitializeAsync());
    EXPECT_EQ(loader.LevelsCount("Tour"), 10);
    EXPECT_THAT([&] { Await(loader.InitializeAsync()); }, FailsWith("Already initialized"));
}

TEST_F(ServicesTest, PriceListsCountFromOneAndNameWhatTheyLack)
{
    UpgradePriceConfig prices;
    prices.UP3Price = {30, 31};
    EXPECT_EQ(prices.UpgradePriceAt(2, 3), 31);
    EXPECT_THAT([&] { prices.UpgradePriceAt(3, 3); }, FailsWith("no entry for 3"));
    EXPECT_THAT([&] { prices.UpgradePriceAt(1, 4); }, FailsWith("no entry for 4"));
}

TEST_F(ServicesTest, OnlyAConnectionErrorCountsAsOffline)
{
    Scene& scene = LoadObjects(R"([{"components": {"NetworkChecker": {"_checkAddress": "https://example.com"}}}])");
    // The checker has to outlive the scene that brought it, since Instance is used after the
    // unload.
    Await(Scenes::Unload(scene));
    NetworkChecker& checker = *NetworkChecker::Instance;
    SimulatedNetwork::Instance().Status = 404;
    checker.CheckConnection();
    EXPECT_TRUE(checker.IsProcessing);
    RunFor(0.5f);
    EXPECT_TRUE(checker.IsConnected && !checker.IsProcessing);

    SimulatedNetwork::Instance().Reachable = false;
    // No second CheckConnection: the checker must notice the loss by itself within this second.
    RunFor(1);
    EXPECT_FALSE(checker.IsConnected);
}

TEST_F(ServicesTest, StepsKeepTheirCadenceAlsoAfterAShortStop)
{
    Scene& scene = LoadObjects(R"([{"components": {"AudioSource": {}, "PlayerSoundsCollector":
        {"_steps": ["audio/hero/step_1.ogg"], "_stepsSource": ".", "_stepDelayCoef": 0.4}}}])");
    auto& sounds = *scene.Find<PlayerSoundsCollector>();
    auto& source = *scene.Find<AudioSource>();
    const auto stepsIn = [&](int frames) {
        int steps = 0;
        for (bool wasPlaying = false; frames > 0; --frames, RunFrames(1))
        {
            sounds.StepPlayer();
            // Counts a change from silent to playing, not the frames a sound lasts.
            steps += !std::exchange(wasPlaying, source.IsPlaying()) && source.IsPlaying() ? 1 : 0;
        }
        return steps;
    };

    EXPECT_EQ(stepsIn(30), 0);
    sounds.SetMoving(true);
    EXPECT_EQ(stepsIn(60), 3);
    sounds.ForceStop();
    // ForceStop does not end the moving state: a step follows without another SetMoving.
    EXPECT_EQ(stepsIn(20), 1);
}

} // namespace

} // namespace cafe
