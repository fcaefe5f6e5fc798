/*
 * Checks what the game tells the advertising SDK about the player's age, and when interstitials
 * interrupt play. The fixture turns off the automatic closing of interstitials, so an advert stays
 * up until the test deals with it. The tests steer through driver commands and learn what is on
 * the screen from the names in Controls. Resetting StoredAge before Start brings up the question
 * of age.
 */
#include "Driver/Adverts.h"
#include "Engine/Ui/Ui.h"
#include "Game/MobileAdvertisingKit/AdvertisementConfig.h"
#include "Game/MobileAdvertisingKit/Sources/SimulatedMediationSdk.h"
#include "Game/NeutralScreen/NeutralScreenManager.h"
#include "Game/SDK/InterstitialAdsController.h"
#include "Support/LevelTest.h"

namespace cafe
{

namespace
{

using namespace testing;
using Calls = std::vector<std::string>;

// Whole lists are compared, so the order counts as well as the text. These are also the flags sent
// before any age is known.
const Calls YoungFlags{"is_child_directed=true",    "AdMob_TFCD=true",
                       "AdColony_COPPA=true",       "AppLovin_AgeRestrictedUser=true",
                       "InMobi_AgeRestricted=true", "Mintegral_COPPA=true",
                       "Vungle_coppa=true",         "Pangle_COPPA=1",
                       "UnityAds_coppa=true",       "AdMob_MaxContentRating=MAX_AD_CONTENT_RATING_PG",
                       "segment children 12"};
const Calls AdultFlags{"is_child_directed=false",    "AdMob_TFCD=false",
                       "AdColony_COPPA=false",       "AppLovin_AgeRestrictedUser=false",
                       "InMobi_AgeRestricted=false", "Mintegral_COPPA=false",
                       "Vungle_coppa=false",         "Pangle_COPPA=0",
                       "UnityAds_coppa=false",       "AdMob_MaxContentRating=MAX_AD_CONTENT_RATING_MA"};

class AdvertsTest : public LevelTest
{
protected:
    AdvertsTest() { ClosesInterstitials = false; }

    bool IsAdvertUp() { return Value(Controls(), Contains("CloseAdvertButton")); }

    // Allows 0.2 seconds either way: for 90, nothing may be up at 89.8, and at 90.2 the close
    // button must be the one control within reach.
    void ExpectAdvertAfter(float seconds)
    {
        RunFor(seconds - 0.2f);
        EXPECT_FALSE(IsAdvertUp());
        RunFor(0.4f);
        EXPECT_THAT(Controls(), ElementsAre("CloseAdvertButton"));
    }

    void ExpectFlagsFor(int age, Calls expected)
    {
        // Has to be written before Start for the game to come up with the mediation SDK.
        WriteAsset("config/AdvertisementConfig.json",
                   R"({"type": "AdvertisementConfig", "AdvertisingSourceType": "MediationSdk"})");
        StoredAge.reset();
        Start();
        RunFor(1);
        // Taking the record out with exchange leaves it empty, so the comparison after the answer
        // sees new calls alone.
        EXPECT_EQ(std::exchange(SimulatedMediationSdk::Instance().Calls, {}), YoungFlags);
        TellAge(Driver::Get(), age);
        // The game ships without an application key, so the SDK is not started.
        expected.push_back("validate");
        EXPECT_EQ(SimulatedMediationSdk::Instance().Calls, expected);
    }
};

TEST_F(AdvertsTest, OnlyTheFirstStartAsksTheAge)
{
    StoredAge.reset();
    Start();
    RunFor(1);
    // The question lies over the menu, and applying it without having chosen an age must not
    // settle it.
    EXPECT_THAT(ErrorOf("tap PlayButton"), HasSubstr("covered"));
    Do("tap ApplyAgeButton");
    EXPECT_FALSE(NeutralScreenManager::IsAgeReady());

    Do("age 34");
    EXPECT_THAT(Controls(), Contains("PlayButton"));

    QuitAndStart();
    EXPECT_FALSE(IsAgeAsked());
    EXPECT_EQ(NeutralScreenManager::TryGetUserAge(), 34);
    EXPECT_THAT(Lines(), Contains("[AdvertisementDebug] Disabled young mode!").Times(Ge(1)));
}

TEST_F(AdvertsTest, AFlungAgeListSettlesOnARowAndNeverBeyondItsEnds)
{
    StoredAge.reset();
    Start();
    const SnapScrolling& list = *Scenes::Find<SnapScrolling>();
    const Vec2 middle = list.Object().FindInParents<ScrollView>()->ScreenArea().Center();
    // Drags the list by four equal moves, lets go and gives it 3 seconds to settle. The chosen row
    // must then be within a pixel of the middle, wherever the speed took it. Returns that row's
    // age.
    const auto fling = [&](float pixelsAFrame) {
        Driver::Get().Send({0, TouchPhase::Down, middle});
        for (int i = 1; i <= 4; ++i)
            Driver::Get().Send({0, TouchPhase::Move, middle + Vec2(0, pixelsAFrame * static_cast<float>(i))});
        Driver::Get().Send({0, TouchPhase::Up, middle + Vec2(0, pixelsAFrame * 4)});
        RunFor(3);
        EXPECT_NEAR(list.GetCurrentElement().Object().Position().y, middle.y, 1);
        return list.GetCurrentElement().Age();
    };

    // Pulls against the end at which the list starts, so it has to spring back to row 0.
    EXPECT_EQ(fling(50), 0);
    EXPECT_THAT(fling(-50), AllOf(Gt(50), Lt(90)));
    EXPECT_THAT(Controls(), Contains("ApplyAgeButton"));
    fling(-100);
    // The fling before it has gone far down already; this one pushes on towards the other end,
    // where the list must stop at age 1.
    EXPECT_EQ(fling(-100), 1);
}

TEST_F(AdvertsTest, TwelveIsYoung)
{
    ExpectFlagsFor(12, YoungFlags);
}

// The first age on the adult side. Unlike the list for twelve, the expected calls contain no
// segment entry.
TEST_F(AdvertsTest, ThirteenIsAdult)
{
    ExpectFlagsFor(13, AdultFlags);
}

TEST_F(AdvertsTest, AnInterstitialComesEveryNinetySecondsOfGameTime)
{
    Start();
    ExpectAdvertAfter(90);

    // A restart behind the advert must not leave a wait of its own running.
    InterstitialAdsController::OnRestartTimer.Raise();
    // If a second wait had started behind the advert, it would be 10 seconds ahead and bring the
    // next one after 80 seconds, which the check at 89.8 would catch.
    RunFor(10);
    Do("tap CloseAdvertButton");
    ExpectAdvertAfter(90);

    Do("tap CloseAdvertButton");
    Time::SetScale(2);
    // At double speed 90 seconds of game time pass in 45. The scale stays on for the rest of the
    // test.
    ExpectAdvertAfter(45);

    Do("tap CloseAdvertButton");
    InterstitialAdsController::OnStopTimer.Raise();
    // This is 120 seconds of game time, longer than a whole wait. An advert that came in spite of
    // the stop would still be up at the next check, since nothing closes it.
    RunFor(60);
    InterstitialAdsController::OnRestartTimer.Raise();
    ExpectAdvertAfter(45);
}

TEST_F(AdvertsTest, AnAdvertCoversTheJoystick)
{
    EnterLevel();
    Do("touch down 270 200");
    Do("touch move 300 200");
    Running::Get<IAdvertisementService>().ShowInterstitial("").Detach();
    RunFrames(2);
    // Taken once the advert is up. Neither the finger already on the joystick nor a new touch may
    // move the hero from here.
    const Vec3 covered = HeroPosition();
    RunFor(0.5f);
    Do("touch up 300 200");
    Do("touch down 270 100");
    Do("touch move 300 100");
    RunFor(0.5f);
    Do("touch up 300 100");
    EXPECT_THAT(HeroPosition(), IsNear(covered, 0.001f));

    Do("walk StartMoney");
    EXPECT_FALSE(IsAdvertUp());
}

TEST_F(AdvertsTest, TheSampleSceneCountsDownToItsInterstitial)
{
    Start("AdvertisingDemo");
    Do("tap StartTimerButton");
    RunFor(62);
    // Either number will do, so the test does not depend on the exact moment at which the text
    // changes.
    EXPECT_THAT(Texts(), Contains(AnyOf("Advert in 5", "Advert in 4")));
    RunFor(4);
    EXPECT_FALSE(IsAdvertUp());
    // Nothing was up at 66 seconds, so the advert has to come between there and 69.
    RunFor(3);
    Do("tap CloseAdvertButton");
    EXPECT_THAT(Texts(), Each(Not(StartsWith("Advert in"))));
}

} // namespace

} // namespace cafe
