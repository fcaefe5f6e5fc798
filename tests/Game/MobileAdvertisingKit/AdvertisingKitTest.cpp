/*
 * Runs the advertising service, its timed wrapper and the static facade against a simulated
 * mediation SDK, and the portal source against its debug adverts. A test picks how the next
 * viewing goes or raises the SDK's events by hand, then checks the status returned and the calls
 * the SDK recorded. Calls keeps growing until it is cleared, so tests clear it just before the
 * stretch they want to judge. Loading takes time after initialization, which is why a show is
 * preceded by a short run.
 */
#include "Game/MobileAdvertisingKit/Advertisement.h"
#include "Game/MobileAdvertisingKit/AdvertisementsService.h"
#include "Game/MobileAdvertisingKit/Sources/SimulatedMediationSdk.h"
#include "Game/MobileAdvertisingKit/TimedInterstitialService.h"
#include "Support/EngineTest.h"
#include "Support/Fingers.h"

namespace cafe
{

namespace
{

using namespace testing;
using enum AdvertisementStatus;
using Viewing = SimulatedMediationSdk::Viewing;

class AdvertisingKitTest : public EngineTest
{
protected:
    AdvertisingKitTest()
    {
        WriteAsset("config/MediationSdkSettings.json", R"({"type": "MediationSdkSettings", "ApplicationKey": "key"})");
    }

    static SimulatedMediationSdk& Sdk() { return SimulatedMediationSdk::Instance(); }

    // The source type has to be in the config before the service is built from it. The config is a
    // member, so it lives as long as the fixture.
    void Build(AdvertisingSourceType type)
    {
        _config.AdvertisingSourceType = type;
        _service = Own<AdvertisementsService>(_config);
    }

    void StartMediation()
    {
        Build(AdvertisingSourceType::MediationSdk);
        Await(_service->InitializeAsync(30));
        // InitializeAsync returns before the SDK has started and loaded its adverts, and this run
        // lets that finish.
        RunFor(0.2f);
    }

    AdvertisementConfig _config;
    Owned<AdvertisementsService> _service;
};

TEST_F(AdvertisingKitTest, TheSdkIsStartedOnceAndTellsTheEarlySubscribers)
{
    Build(AdvertisingSourceType::MediationSdk);
    // Asking for an advert before initialization is answered with a status and not with an error.
    EXPECT_EQ(Await(_service->ShowReward("")), NotLoaded);
    std::vector<std::string> told;
    _service->OnBannerAdLoadedEvent.Subscribe(*this, [&] { told.push_back("banner"); });
    _service->OnRewardedAdLoadedEvent.Subscribe(*this, [&] { told.push_back("early"); });
    _service->OnRewardedAdLoadedEvent.Subscribe(*this, [&] { told.push_back("gone"); }).Dispose();

    Await(_service->InitializeAsync(30));
    _service->OnRewardedAdLoadedEvent.Subscribe(*this, [&] { told.push_back("late"); });
    // The first call has been awaited, yet the start is still under way. The message changes to
    // the other one after the run below.
    EXPECT_THAT([this] { Await(_service->InitializeAsync(30)); }, FailsWith("Initialization in process"));
    Sdk().Calls.clear();
    RunFor(0.2f);
    // Losing focus is what adds the closing "paused true" to the calls.
    Engine::Current().SetFocused(false);

    EXPECT_THAT(Sdk().Calls, ElementsAre("start key", "plugin 7.2.1-ri", "validate", "load interstitial",
                                         "load rewarded", "load banner", "hide banner", "paused true"));
    // Missing are gone, disposed at once, and late, which subscribed after InitializeAsync had
    // returned.
    EXPECT_THAT(told, ElementsAre("early", "banner"));
    EXPECT_TRUE(_service->IsBannerReady());
    Sdk().OnBannerLoadFailed.Raise();
    EXPECT_FALSE(_service->IsBannerReady());
    EXPECT_THAT([this] { Await(_service->InitializeAsync(30)); }, FailsWith("Already initialized"));
}

TEST_F(AdvertisingKitTest, AShowCompletesOnlyWhenItWasSeen)
{
    StartMediation();
    // Each row gives the viewing, then the result as a rewarded advert and as an interstitial.
    // Skipping fails just the rewarded one, and a reward that comes late still counts. Watched is
    // repeated last to show that a failed show does not block the next.
    const std::tuple<Viewing, AdvertisementStatus, AdvertisementStatus> cases[] = {
        {Viewing::Watched, Completed, Completed},
        {Viewing::Skipped, Failed, Completed},
        {Viewing::WatchedWithLateReward, Completed, Completed},
        {Viewing::FailsToShow, Failed, Failed},
        {Viewing::Watched, Completed, Completed},
    };
    for (const auto& [viewing, rewarded, interstitial] : cases)
    {
        SCOPED_TRACE(EnumName(viewing));
        Sdk().NextViewing = viewing;
        EXPECT_EQ(Await(_service->ShowReward("")), rewarded);
        EXPECT_EQ(Await(_service->ShowInterstitial("")), interstitial);
        RunFrames(2);
    }
}

TEST_F(AdvertisingKitTest, ALoadFailureLeavesTheShowAloneAndOnlyInterstitialsAreAskedForAgain)
{
    StartMediation();
    Sdk().NextViewing = Viewing::StaysOpen;
    auto show = _service->ShowInterstitial("");
    Sdk().Calls.clear();
    Sdk().Rewarded.OnLoadFailed.Raise();
    Sdk().Interstitial.OnLoadFailed.Raise();
    // A reward event while an interstitial is open must not finish that show.
    Sdk().OnRewardEarned.Raise("");
    RunFor(1);

    EXPECT_THAT(Sdk().Calls, ElementsAre("load interstitial"));
    EXPECT_FALSE(show.IsFinished());
    // Another show is turned away while one is open, and the open one still ends normally when it
    // is closed.
    EXPECT_EQ(Await(_service->ShowReward("")), Showing);
    Sdk().Interstitial.OnClosed.Raise();
    EXPECT_EQ(Await(std::move(show)), Completed);
}

TEST_F(AdvertisingKitTest, SixQuickTapsSwitchTheDebugAdvertsOffAndOn)
{
    Build(AdvertisingSourceType::GamePortal);
    // Waits out each pause before its tap, then asks for a reward. Switched off, the show is
    // complete at once. Otherwise a debug advert opens and has to be skipped, which also clears
    // the screen for the next round.
    const auto isOffAfter = [this](std::initializer_list<float> pauses) {
        for (const float pause : pauses)
        {
            RunFor(pause);
            Fingers::Tap(Vec2(5, 5));
        }
        RunFrames(1);
        auto show = _service->ShowReward("");
        if (show.IsFinished())
            return show.Result() == Completed;
        RunFor(2);
        Fingers::Tap("SkipRewardButton");
        EXPECT_EQ(Await(std::move(show)), Failed);
        return false;
    };
    // The leading 2 seconds cut each run off from the taps before it. One gap of 1.05 seconds
    // breaks a run, and so does 60.5, which must not pass for its half second. The third run
    // switches the adverts off, the fourth on again.
    EXPECT_FALSE(isOffAfter({2, 0.9f, 0.9f, 1.05f, 0.9f, 0.9f}));
    EXPECT_FALSE(isOffAfter({2, 0.9f, 0.9f, 60.5f, 0.9f, 0.9f}));
    EXPECT_TRUE(isOffAfter({2, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(isOffAfter({2, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}));
}

TEST_F(AdvertisingKitTest, TheTimedServiceLetsOneThroughInAnInterval)
{
    StartMediation();
    AdvertisementsGameTimeService time;
    TimedInterstitialService timed(*_service, time, {10});
    // Stops game time, so the interval has to be measured on a clock that ignores the scale.
    Time::SetScale(0);
    RunFor(8);
    timed.ResetTimer();
    // 17 seconds since the start but 9 since the reset, short of 10. Two more make 11, and the
    // show then starts the interval over.
    RunFor(9);
    EXPECT_EQ(Await(timed.ShowInterstitialIfNeededAsync()), Failed);
    RunFor(2);
    EXPECT_EQ(Await(timed.ShowInterstitialIfNeededAsync()), Completed);
    EXPECT_THAT(Sdk().Calls, Contains("show interstitial 'interstitial-timer'"));
    EXPECT_EQ(Await(timed.ShowInterstitialIfNeededAsync()), Failed);
}

TEST_F(AdvertisingKitTest, TheFacadesTimerPausesResetsAndNeverRunsTwice)
{
    EXPECT_EQ(Await(Advertisement::ShowInterstitial("")), NotLoaded);
    EXPECT_THAT(Lines(), Contains("Advertisement: Not initialized!"));
    _config.AdvertisingSourceType = AdvertisingSourceType::MediationSdk;
    Advertisement::Initialize(13, _config);
    EXPECT_THAT(Sdk().Calls, Contains("is_child_directed=false"));

    // Clears the calls first, or an earlier show would match at once. A failed ASSERT leaves this
    // lambda alone, and the test goes on.
    const auto expectShowAfter = [this](double seconds) {
        const double start = Time::Now();
        Sdk().Calls.clear();
        ASSERT_TRUE(RunUntil([] { return Value(Sdk().Calls, Contains("show interstitial ''")); }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.3);
    };
    Advertisement::StartInterstitialTimer(5, true);
    Advertisement::StopInterstitialTimer();
    Advertisement::StartInterstitialTimer(5, true);
    expectShowAfter(6);

    RunFor(2.5f);
    Advertisement::PauseInterstitialTimer();
    RunFor(10);
    Advertisement::UnpauseInterstitialTimer();
    // The ten paused seconds do not count: 3 seconds remain after the 2.5 that ran before the
    // pause.
    expectShowAfter(3);

    RunFor(2.5f);
    Await(Advertisement::ShowReward("", false));
    // With false the reward leaves the timer's progress, so 3.5 seconds remain. With true the
    // count starts over and the wait is 5.5.
    expectShowAfter(3.5);
    RunFor(2.5f);
    Await(Advertisement::ShowReward("", true));
    expectShowAfter(5.5);
}

} // namespace

} // namespace cafe
