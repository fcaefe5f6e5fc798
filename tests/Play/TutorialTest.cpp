/*
 * Plays the tutorial through the real game and checks its steps, messages, arrow, time freeze,
 * joystick lock and saves. A typical test stores a step, enters the level, closes the messages and
 * then raises `TutorialBaseAction::OnCompleted` with an action's name, or walks the hero until the
 * game raises it. The save has to be written before the level is entered, since the brain takes
 * its step from it. Situations are a second kind of step, held in `CurrentSituationStep`, and the
 * parameterised test runs them on top of a level's own steps.
 */
#include "Support/LevelTest.h"

#include "Driver/Thumb.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IUiScreenService.h"
#include "Game/SDK/InterstitialAdsController.h"
#include "Game/Screens/IMainGameModeScreen.h"
#include "Game/Screens/SettingsScreen.h"
#include "Game/Tutorial/TutorialBaseAction.h"
#include "Game/Tutorial/TutorialBrain.h"
#include "Game/UI/Pointer/PointerBrain.h"

namespace cafe
{
namespace
{

using testing::Contains;
using testing::Not;

class TutorialTest : public LevelTest
{
protected:
    // Set in the constructor, so a test body can still turn it back on before it enters a level.
    TutorialTest() { SkipsTutorials = false; }

    // Looked up again on every call, because a brain found before `Reopen` must not be used after
    // it.
    static TutorialBrain& Brain() { return Scenes::FindObject("Tutorial")->Get<TutorialBrain>(); }
    // An empty string stands for no current step, which is also what a finished tutorial gives.
    static std::string Step() { return Brain().CurrentStep ? Brain().CurrentStep->Key() : ""; }
    static TutorData Saved(int level) { return Running::Get<ISaveService>().Load<TutorData>(TutorData::KeyFor(level)); }
    // A scale anywhere below 1 counts, so a test that needs full speed back compares
    // `Time::Scale()` with 1 itself.
    static bool IsFrozen() { return Time::Scale() < 1; }
    bool CanSteer() { return State("joystickActive").AsBool(); }

    /// How far the arrow's target is from an object.
    static float ArrowFrom(std::string_view name)
    {
        return FlatDistance(Scenes::FindObject("Pointer")->Get<PointerBrain>().TargetPosition(),
                            Scenes::FindObject(name)->Position());
    }

    // Doubled braces are literal ones to fmt, so "1_3" is stored as {"Level": 1, "LastKey":
    // "1_3"}. It replaces the whole record, and with it a completed mark.
    void StoreStep(std::string_view key) { Store("Tutor1", fmt::format(R"({{"Level": 1, "LastKey": "{}"}})", key)); }

    void Reopen()
    {
        QuitAndStart();
        EnterLevelFromHome();
    }

    /// Goes round the first cafe as the messages tell a player to, until `isDone`.
    void WorkUntil(const std::function<bool()>& isDone)
    {
        // Each place comes with the longest stay there in seconds; the order follows the goods
        // from the plot through the juicer to the table and the cashier.
        constexpr std::pair<std::string_view, float> Round[] = {
            {"StartMoney", 2},     {"OrangePlot/Collect", 5}, {"Juicer/Unlock", 3},     {"Juicer/Accept", 9},
            {"Juicer/Collect", 4}, {"Table1/Unlock", 3},      {"Table1/WaiterPose", 6}, {"Cashier", 8}};
        // The header does not advance `errand`, because closing a message must not use one up.
        // Eight places gone round four times give at most 32 errands before the test is declared
        // stuck.
        for (std::size_t errand = 0; errand < 4 * std::size(Round) && !isDone();)
        {
            if (Brain().IsMessageOpen())
            {
                TapWhenReady("TutorialButton");
                continue;
            }
            const auto [place, seconds] = Round[errand++ % std::size(Round)];
            // The money may be gone, and a message may cut the walk short.
            if (ErrorOf(fmt::format("walk {}", place)).empty())
                std::ignore = RunUntil([] { return Brain().IsMessageOpen(); }, seconds);
        }
        // A fatal failure only leaves this helper, so a caller with more to do after it wraps the
        // call in `ASSERT_NO_FATAL_FAILURE`.
        ASSERT_TRUE(isDone()) << "stuck at step " << Step();
    }
};

TEST_F(TutorialTest, AMessageFreezesTheGameUntilItIsReadAndTheArrowLeadsOn)
{
    EnterLevel(1, "");
    ASSERT_TRUE(RunUntil(IsFrozen, 1));
    EXPECT_FALSE(CanSteer());
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("your own cafe")));

    // `RunFor` counts engine frames, here 90, so it gets through the wait even though game time is
    // frozen.
    RunFor(1.5f);
    Do("tap TutorialButton");
    EXPECT_EQ(Step(), "1_1") << "too soon to have been read";

    DismissMessages();
    EXPECT_EQ(Step(), "1_3");
    EXPECT_FALSE(IsFrozen());
    EXPECT_TRUE(CanSteer());
    EXPECT_THAT(Controls(), Not(Contains("OpenSettingsButton")));
    // The juicer cannot be bought yet: its unlock spot stays hidden until the step after 1_3.
    EXPECT_FALSE(Scenes::FindObject("Juicer")->FindBelow("Unlock")->IsActive());

    EXPECT_LT(ArrowFrom("StartMoney"), 0.1f);
    Do("walk StartMoney");
    RunFor(2);
    EXPECT_LT(ArrowFrom("OrangeCollect"), 0.1f);
    // Step 1_3 waits for "Tray", so a different action must leave it where it is.
    TutorialBaseAction::OnCompleted.Raise("Cash");
    EXPECT_EQ(Step(), "1_3");
}

TEST_F(TutorialTest, ThePlayerCanQuitAtEveryStepOfTheFirstLevel)
{
    EnterLevel(1, "");
    for (int number = 1; number <= 10; ++number)
    {
        // The game is restarted before each step is played, so "1_4" has to come back from the
        // save before the hero works towards "1_5". After "1_10" the step changes once more and
        // the tutorial counts as completed.
        const std::string key = fmt::format("1_{}", number);
        Reopen();
        ASSERT_EQ(Step(), key);
        ASSERT_NO_FATAL_FAILURE(WorkUntil([&] { return Step() != key; }));
    }
    EXPECT_TRUE(Saved(1).IsCompleted);
    EXPECT_THAT(Controls(), Contains("OpenSettingsButton"));

    Reopen();
    EXPECT_FALSE(Brain().IsMessageOpen());
}

TEST_F(TutorialTest, StepsWhoseActionsWereAllDoneEarlyCanStillBeFinished)
{
    // The first run goes without the tutorial, so that everything up to a sale is done before any
    // step listens for it. Putting the save back to 1_3 then makes the steps face a cafe where
    // their actions have already happened.
    SkipsTutorials = true;
    EnterLevel(1, "");
    bool isPaid = false;
    Lifetime watch;
    // `|=` latches the flag, so later actions with other names cannot clear it.
    TutorialBaseAction::OnCompleted.Subscribe(watch, [&](const std::string& name) { isPaid |= name == "Cash"; });
    ASSERT_NO_FATAL_FAILURE(WorkUntil([&] { return isPaid; }));

    StoreStep("1_3");
    Reopen();
    ASSERT_EQ(Step(), "1_3");
    WorkUntil([] { return Saved(1).IsCompleted; });
}

TEST_F(TutorialTest, TheFirstPurchaseShowsOnceTheSavedStepIsPastPicking)
{
    EnterLevel(1, "");
    // Only 1_3 hides the purchase; keys that name no numbered step, "skip" and "1_!", must show it
    // like a later step. The first entry spells out `std::pair` because the list's type is deduced
    // from it alone.
    for (const auto& [key, isShown] : {std::pair{"1_3", false}, {"1_4", true}, {"skip", true}, {"1_!", true}})
    {
        StoreStep(key);
        Reopen();
        EXPECT_EQ(Scenes::FindObject("Juicer")->FindBelow("Unlock")->IsActive(), isShown) << key;
    }
}

TEST_F(TutorialTest, TheSecondLevelWaitsSilentlyForASaleAndHoldsTheAdvertsBack)
{
    EnterLevel(2);
    int stops = 0, restarts = 0;
    Lifetime watch;
    // The counters see only what is raised from here on, after the level has been entered.
    InterstitialAdsController::OnStopTimer.Subscribe(watch, [&] { ++stops; });
    InterstitialAdsController::OnRestartTimer.Subscribe(watch, [&] { ++restarts; });

    DismissMessages();
    // Step 2_2 shows no message and waits for "Cash", hence the unfrozen game with a step still
    // saved.
    EXPECT_EQ(Saved(2).LastKey, "2_2");
    EXPECT_FALSE(IsFrozen());

    TutorialBaseAction::OnCompleted.Raise("Cash");
    // Closing the first messages must not have restarted the advert timer; that happens once, when
    // the last message is closed.
    EXPECT_EQ(restarts, 0);
    DismissMessages();
    EXPECT_TRUE(Saved(2).IsCompleted);
    EXPECT_EQ(stops, 1) << "messages in a row share one opening";
    EXPECT_EQ(restarts, 1);
}

TEST_F(TutorialTest, ASituationGivesTheLevelsStepAndItsArrowBackAndIsShownOnlyOnce)
{
    StoreStep("1_7");
    EnterLevel(1, "");
    DismissMessages();
    // The walk's error is dropped because the situation's message may cut it short. The second
    // visit below uses `Do`, which needs the walk to succeed, as no message may open then.
    ErrorOf("walk TrashZone");
    ASSERT_TRUE(Brain().CurrentSituationStep);
    EXPECT_EQ(Brain().CurrentSituationStep->Key(), "4_1");

    DismissMessages();
    EXPECT_EQ(Step(), "1_7");
    EXPECT_LT(ArrowFrom("Cashier"), 0.1f);

    // The restart shows that the situation is remembered in the save and not just by the running
    // brain.
    Reopen();
    DismissMessages();
    Do("walk TrashZone");
    EXPECT_FALSE(Brain().IsMessageOpen());
}

struct Situation
{
    std::string name;
    int level;
    // A reference, because the test has to raise the very event that the game listens to, even
    // when GoogleTest copies the row.
    TutorialBrain::SituationEvent& start;
    std::string firstKey;
    /// The level's step that waits for an action, with its message closed, and the action.
    std::string waitingStep;
    std::string action;
    std::string nextStep;

    // GoogleTest finds this by argument lookup and prints the name in reports instead of the raw
    // bytes of the row.
    friend void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }
};

class SituationTest : public TutorialTest, public testing::WithParamInterface<Situation>
{
protected:
    static std::string Message() { return Scenes::FindObject("MessageText")->Get<Label>().Text(); }

    /// Reads the situation's messages, as they come, until it is over.
    void ReadSituation()
    {
        // Stops as soon as no situation step is left, so the level's own message underneath stays
        // unread.
        while (Brain().CurrentSituationStep)
            TapWhenReady("TutorialButton");
    }
};

// A situation runs beside the level's tutorial: it covers the level's message and gives it back, a level step goes on
// listening meanwhile, and one that comes up waits for the situation to have been read.
TEST_P(SituationTest, RunsBesideTheLevelsTutorialWithoutHoldingItUp)
{
    const Situation& situation = GetParam();
    EnterLevel(situation.level, "");
    ASSERT_TRUE(RunUntil(IsFrozen, 2));
    // Noted before the situation covers the panel, to be compared with what is given back
    // afterwards.
    const std::string firstStep = Step();
    const std::string firstMessage = Message();

    int removed = 0;
    situation.start.Raise([&] { ++removed; });
    ASSERT_TRUE(Brain().CurrentSituationStep);
    EXPECT_EQ(Brain().CurrentSituationStep->Key(), situation.firstKey);
    EXPECT_EQ(Message(), Translate(situation.firstKey));
    // The callback handed over with the event has run exactly once by the time the first message
    // shows, before anything is read.
    EXPECT_EQ(removed, 1);
    ReadSituation();
    EXPECT_TRUE(Brain().IsMessageOpen()) << "the level's message is still to be read";
    EXPECT_EQ(Message(), firstMessage);
    EXPECT_TRUE(IsFrozen());
    EXPECT_EQ(Step(), firstStep);

    // From here on, no message that the player has closed may show again.
    std::set<std::string> closed{firstMessage};
    std::vector<std::string> comeBack;
    std::string shown = firstMessage;
    Lifetime watch;
    // Watches every frame for a change of text. If A gives way to B, A is filed as closed; should
    // A then replace B, it is found in the set and recorded. The situation's own messages were
    // read before the watch began, so they may be shown a second time.
    EveryFrame().Subscribe(watch, [&] {
        if (!Brain().IsMessageOpen() || Message() == shown)
            return;
        closed.insert(shown);
        shown = Message();
        if (closed.contains(shown))
            comeBack.push_back(shown);
    });
    DismissMessages();
    ASSERT_EQ(Step(), situation.waitingStep);
    // The last message closed with none after it, so the watcher has not filed it yet.
    closed.insert(shown);

    situation.start.Raise({});
    ASSERT_TRUE(RunUntil(IsFrozen, 2));
    EXPECT_FALSE(CanSteer());
    // Raised while the situation covers the panel. In the "Pig" row "Tray" moves the step from 1_3
    // to 1_4 at once, while the text stays that of 4_1 until it is read.
    TutorialBaseAction::OnCompleted.Raise(situation.action);
    EXPECT_EQ(Step(), situation.nextStep) << "the action counts at once";
    EXPECT_EQ(Message(), Translate(situation.firstKey)) << "and waits for the situation to have been read";
    ReadSituation();
    EXPECT_EQ(Message(), Translate(situation.nextStep));
    EXPECT_TRUE(IsFrozen()) << "it follows on the open panel";
    DismissMessages();
    EXPECT_THAT(comeBack, testing::IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanSteer());

    const TutorData saved = Saved(situation.level);
    // A completed tutorial resumes at no step, which `Step()` reports as an empty string;
    // otherwise the saved key has to match the running step.
    const std::string resumeAt = saved.IsCompleted ? "" : saved.LastKey;
    EXPECT_EQ(resumeAt, Step());
    QuitAndStart();
    EnterLevelFromHome(situation.level);
    EXPECT_EQ(Step(), resumeAt);
    // The same event did show the situation again within the first run; after a restart the save
    // must hold it back.
    situation.start.Raise({});
    EXPECT_FALSE(Brain().CurrentSituationStep) << "seen once is enough";
}

// Each row gives the level, the event, the situation's first key, the waiting step, its action and
// the step that follows. The last argument makes the row's name the test's suffix, so names must
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(ThePigTheTroublemakerAndTheFarm, SituationTest,
                         testing::Values(Situation{"Pig", 1, TutorialBrain::OnPigTutor, "4_1", "1_3", "Tray", "1_4"},
                                         Situation{"Troublemaker", 2, TutorialBrain::OnHaterTutor, "5_1", "2_2", "Cash",
                                                   "2_3"},
                                         Situation{"Farm", 3, TutorialBrain::OnFarmTutor, "6_1", "3_2", "Cash", "3_3"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TutorialTest, MeetingAPenOrTheTroublemakerStartsItsTutorial)
{
    // With the level's tutorial stored as completed, the messages that open can only come from
    // situations.
    Store("Tutor1", R"({"IsCompleted": true})");
    EnterLevel(1, "templates/staff_level");
    StaffAIControllerView::OnHaterHaired.Raise();
    RunFor(15);
    for (const auto& [place, key] : {std::pair{"Troublemaker", "5_1"}, {"CowPen/Accept", "6_1"}})
    {
        ErrorOf(fmt::format("walk {}", place));
        ASSERT_TRUE(Brain().CurrentSituationStep) << place;
        EXPECT_EQ(Brain().CurrentSituationStep->Key(), key);
        DismissMessages();
    }
    // Only the situations that were met are marked; the pig's stays open.
    const auto seen = Running::Get<ISaveService>().Load<SituationTutor>(SituationTutor::Key);
    EXPECT_TRUE(seen.IsHaterCompleted && seen.IsFarmCompleted);
    EXPECT_FALSE(seen.IsPigCompleted);
}

TEST_F(TutorialTest, AMessageOverASidePanelLeavesTheJoystickLockedUntilThePanelCloses)
{
    Store("Tutor1", R"({"IsCompleted": true})");
    EnterLevel();
    TapWhenReady("OpenSettingsButton");
    // Panel and message both lock the joystick, so closing the message must not release the lock
    // that the panel still holds.
    TutorialBrain::OnHaterTutor.Raise({});
    ASSERT_TRUE(RunUntil(IsFrozen, 1));
    DismissMessages();
    EXPECT_FALSE(CanSteer());
    TapWhenReady("CloseSettingsButton");
    EXPECT_TRUE(CanSteer());
}

TEST_F(TutorialTest, AMessageHiddenBeforeItsFreezeNeverFreezes)
{
    StoreStep("1_3");
    EnterLevel();
    DismissMessages();
    TutorialBaseAction::OnCompleted.Raise("Tray");
    RunFor(0.3f);
    Brain().HideMessage();
    // Passes only after the full two seconds, 120 frames, have gone by without a freeze.
    EXPECT_FALSE(RunUntil(IsFrozen, 2));
    EXPECT_TRUE(CanSteer());
}

TEST_F(TutorialTest, AScreenSwitchIsNeverFrozenAndGivesTheGameBack)
{
    StoreStep("1_3");
    EnterLevel();
    DismissMessages();
    TutorialBaseAction::OnCompleted.Raise("Tray");
    auto& screens = Running::Get<IUiScreenService>();
    // First just before the freeze is due, then under a message that has frozen the game.
    for (const float seconds : {0.5f, 2.0f})
    {
        RunFor(seconds);
        EXPECT_EQ(IsFrozen(), seconds > 1);
        // The task is detached and left to run with the frames that `WaitForScreen` plays.
        screens.ShowScreen<ISettingsScreen>().Detach();
        ASSERT_TRUE(WaitForScreen("SettingsScreen", 2));
        EXPECT_FALSE(IsFrozen());
        EXPECT_TRUE(CanSteer());
        screens.ShowScreen<IMainGameModeScreen>().Detach();
        ASSERT_TRUE(WaitForScreen("MainGameModeScreen", 2));
    }
}

TEST_F(TutorialTest, EveryMessageIsTranslatedAndFitsItsPanel)
{
    EnterLevel();
    RunFor(1);
    Label& label = Scenes::FindObject("MessageText")->Get<Label>();
    for (const auto& step : Brain().Object().FindAllInChildren<TutorialBaseStep>())
    {
        if (step->Key() == "skip")
            continue;
        for (const auto language : {"en", "ru"})
        {
            // The language has to change before `Translate` is called, or the label would be
            // measured with the previous text.
            Localisation::Get().SetLanguage(language);
            label.SetText(Translate(step->Key()));
            RunFrames(1);
            // A key that came back untranslated would be no longer than itself, "1_1" being 3
            // characters against 3, and so would fail.
            EXPECT_GT(label.Text().size(), step->Key().size());
            EXPECT_TRUE(label.Fits()) << label.Text();
        }
    }
}

} // namespace
} // namespace cafe
