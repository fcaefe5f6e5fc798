/*
 * Checks how parts of the cafe are paid for, revealed and remembered across restarts. The hero
 * stands on a zone, coins flow from the balance into its remaining price, and at zero the object
 * behind it opens; Reopen then loads the level again from what was saved. A sequencer built on top
 * decides which zones are on offer and where the pointer aims. Game time moves through StandAt,
 * StandAside and the Run calls, so their durations are part of what is checked.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/Cafe/HallTest.h"
#include "Game/Core/Cafe/StaffSlot/Staff.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/MainCamera/IMainCameraController.h"
#include "Game/UI/Pointer/PointerBrain.h"
#include "Game/UI/ProgressView.h"

namespace cafe
{

namespace
{

using testing::ElementsAre;
using UnlockTest = HallTest;

TEST_F(UnlockTest, APartPaidZoneResumesAfterARestart)
{
    money->AddMoney(5);
    // A stay of 0.9 seconds is too short for the first coin, so passing through a zone costs
    // nothing.
    StandAt(At("Table1"), 0.9f);
    StandAside(1);
    EXPECT_EQ(Balance(), 5);

    StandAt(At("Table1"), 3);
    EXPECT_EQ(Balance(), 0);
    EXPECT_FALSE(At("Table1", "Body").IsActive());

    Reopen();
    // Five of the eight coins were paid before the restart, so three are left. Paying them from
    // the new ten leaves 7.
    EXPECT_EQ(TextAt("Table1", "Amount"), "3");
    money->AddMoney(10);
    StandAt(At("Table1"), 3);
    EXPECT_EQ(Balance(), 7);
    EXPECT_THAT(At("Table1", "Body").LocalScale(), IsNear(Vec3(1), 0.02f));

    Reopen();
    EXPECT_TRUE(At("Table1", "Body").IsActive());
    EXPECT_FALSE(At("Table1", "Pad").IsActive());
    // An unlocked zone must not charge again, so the balance stays at 7 after another visit.
    StandAt(At("Table1"), 2);
    EXPECT_EQ(Balance(), 7);
}

TEST_F(UnlockTest, SteppingInTwicePaysAndUnlocksOnce)
{
    int unlocks = 0;
    Table(0).SetOnPostUnlockAction([&] { ++unlocks; });
    money->AddMoney(20);
    // The first stay is cut short and the second runs to the end. Were both to pay or to unlock,
    // the balance would fall below 20 - 8 = 12 or the counter would reach 2.
    StandAt(At("Table1"), 0.1f);
    StandAside();
    StandAt(At("Table1"), 4);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Balance(), 12);
}

TEST_F(UnlockTest, PayingSpeedsUpAndStopsWithTheStay)
{
    money->AddMoney(100);
    Lifetime stay;
    int left = 50;
    // The second argument receives the price still to be paid and the last runs when nothing is
    // left. That must not happen here, so it fails the test.
    Keep<CoinPayment>(*money).Start(stay, {left, [&](int price) { left = price; }, [] { ADD_FAILURE(); }});
    RunFrames(35); // Ten ticks, each rounded up to whole frames.
    EXPECT_EQ(left, 40);

    stay.End();
    const int leftOnLeaving = left;
    RunFor(1);
    EXPECT_EQ(left, leftOnLeaving);
    // What was paid is 50 - left, so the balance is 100 - (50 - left), which is 50 + left. No coin
    // may be lost or taken twice when the stay ends.
    EXPECT_EQ(Balance(), 50 + left);
}

TEST_F(UnlockTest, SavedRecordsAreCompletedAndAPriceOfZeroIsFree)
{
    // The save holds a single record with a price of 0. After the reload the missing records for
    // indexes 1 and 2 are added at their full price of 8, and the first zone opens without any
    // money.
    save->Save(SaveUnlockData{{{0, 0, false}}}, "Hall2");
    Reopen();
    StandAt(At("Table1"), 2);
    EXPECT_EQ(EncodeRecord(save->Load<SaveUnlockData>("Hall2"), JsonEncoder::Engine),
              R"({"UnlockDatas":[{"_index":0,"_currentPrice":0,"_unlockState":true},)"
              R"({"_index":1,"_currentPrice":8,"_unlockState":false},)"
              R"({"_index":2,"_currentPrice":8,"_unlockState":false}]})");
}

TEST_F(UnlockTest, BothRevealsGiveTheWorkingZoneBack)
{
    for (const bool immediately : {true, false})
    {
        const Scene& scene = LoadObjects(R"([{"name": "Pen", "components": {"SphereCollider": {}}, "children": [
            {"name": "Body"}, {"template": "templates/cafe/unlock_zone",
             "components": {"UnlockTrigger": {"_unlockObj": "Body", "_areaPut": "Pen"}}}]}])");
        scene.Find<UnlockTrigger>()->HideUnclokedObj();
        EXPECT_FALSE(scene.Find<SphereCollider>()->IsEnabled());
        scene.Find<UnlockTrigger>()->PlayUnlockAnim(immediately);
        // One comparison covers both cases: the immediate reveal enables the collider at once,
        // while the animated one must still have it disabled here and enable it by the end of the
        // 1.1 seconds.
        EXPECT_EQ(scene.Find<SphereCollider>()->IsEnabled(), immediately);
        RunFor(1.1f);
        EXPECT_TRUE(scene.Find<SphereCollider>()->IsEnabled());
    }
}

TEST_F(UnlockTest, ABlockedZoneOpensWhenPaidAndOnEveryLaterLoad)
{
    EXPECT_TRUE(At("Terrace", "Behind").IsActive());
    money->AddMoney(8);
    StandAt(At("Terrace", "Pad"), 3);
    EXPECT_FALSE(At("Terrace", "Barrier").IsActive());

    Reopen();
    RunFor(0.6f);
    EXPECT_FALSE(At("Terrace", "Barrier").IsActive());
    // The action is reported once when the zone is paid and once more after the reload, so whoever
    // listens can restore its state from it.
    EXPECT_THAT(actions, ElementsAre("Terrace", "Terrace"));
}

class SequencerTest : public HallTest
{
protected:
    // Fills the roles of hero and camera controller with one object, which is why it is passed
    // twice to the sequencer. Focus requests are ignored, so the camera stays where it is.
    struct HeroAndCamera final : ABaseActor, virtual IMainHero, virtual IMainCameraController
    {
        MainHeroView& GetMainHeroView() const override { return Hero(); }
        IView& View() const override { return Hero(); }
        void SetFocus(VirtualCamera&) override {}
        Camera& GetCamera() const override { return *Camera::Main(); }
    };

    SequencerTest()
    {
        // The event is static and outlives the fixture, so the subscription is bound to the
        // fixture's own lifetime.
        ProgressView::OnCallUpdateProgress.Subscribe(*this, [this] { ++progressUpdates; });
    }

    // Has to be called again after each Reopen, since the sequencer works on objects of the loaded
    // scene. The per-frame Tick is bound to the sequencer's lifetime, and two frames are run so
    // that the first offers are out on return.
    UnlockObjectHander& StartSequencer()
    {
        auto& hero = Keep<HeroAndCamera>();
        hero.Init(Hero());
        auto& sequencer = Keep<UnlockObjectHander>(*Scenes::Find<UnlockObjectHandleView>(), *cafe, hero, hero);
        sequencer.Start();
        EveryFrame().Subscribe(sequencer, [&sequencer] { sequencer.Tick(); });
        RunFrames(2);
        return sequencer;
    }

    // Goes through the zones in a fixed order, so results can be compared without regard to which
    // was offered first.
    static std::vector<std::string> Offers()
    {
        std::vector<std::string> offers;
        for (const char* name : {"Table1", "Table2", "Table3", "Terrace"})
        {
            if (At(name, "Pad").IsActive())
                offers.emplace_back(name);
        }
        return offers;
    }
    static Vec3 Target() { return Scenes::Find<PointerBrain>()->TargetPosition(); }

    int progressUpdates = 0;
};

TEST_F(SequencerTest, OffersOneStepAtATimeAndResumesThere)
{
    StartSequencer();
    // The third table opens at the start without payment; the first paid offer is Table1.
    EXPECT_TRUE(Table(2).IsUnlocked());
    EXPECT_THAT(Offers(), ElementsAre("Table1"));

    Table(0).Unlock();
    RunFrames(2);
    // The second step offers two zones at once, and the pointer aims at the terrace.
    EXPECT_THAT(Offers(), ElementsAre("Table2", "Terrace"));
    EXPECT_EQ(Target(), At("Terrace", "Pad").Position());
    EXPECT_EQ(progressUpdates, 1);

    zone->Unblockables()[0]->Unlock();
    Reopen();
    const UnlockObjectHander& sequencer = StartSequencer();
    // The terrace was opened before the restart, so the sequencer returns to step 1 with Table2 as
    // its remaining offer.
    EXPECT_EQ(sequencer.GetTargetUnlockIndex(), 1);
    EXPECT_THAT(Offers(), ElementsAre("Table2"));
    EXPECT_EQ(Target(), At("Table2").Position());

    Table(1).Unlock();
    RunFrames(10);
    EXPECT_EQ(sequencer.GetTargetUnlockIndex(), 2);
    // With no step left the pointer's target goes back to the origin.
    EXPECT_EQ(Target(), Vec3(0));
    EXPECT_EQ(progressUpdates, 3);

    Reopen();
    StartSequencer();
    EXPECT_THAT(Offers(), ElementsAre());
    // Starting again with everything unlocked offers nothing but still reports progress once, from
    // 3 to 4.
    EXPECT_EQ(progressUpdates, 4);
}

TEST_F(SequencerTest, LeavesThePointerToTheTutorial)
{
    StartSequencer();
    // While the tutorial state is set, the sequencer may change its offers but not the target
    // chosen by the tutorial. ForceUnlockTarget gives the pointer back, and the change shows
    // without another frame.
    PointerBrain::SetTutorState.Raise(true);
    PointerBrain::OnSetTarget.Raise({7, 0, 7});
    Table(0).Unlock();
    RunFrames(3);
    EXPECT_THAT(Offers(), ElementsAre("Table2", "Terrace"));
    EXPECT_EQ(Target(), Vec3(7, 0, 7));

    PointerBrain::ForceUnlockTarget.Raise();
    EXPECT_EQ(Target(), At("Terrace", "Pad").Position());
}

// Answers with level 2 and mocks the rest. gMock has no built-in default for a returned reference,
// so a call to CurrentRoadmap or IsLastLevelOnRoadmap without a set action ends in an error.
class OnLevelTwo final : public virtual ILevelController
{
public:
    const Property<int>& CurrentLevel() const override { return _level; }
    MOCK_METHOD(const Property<std::string>&, CurrentRoadmap, (), (const, override));
    MOCK_METHOD(const Property<bool>&, IsLastLevelOnRoadmap, (), (const, override));
    MOCK_METHOD(Ref<ILevelContext>, CurrentLevelContext, (), (const, override));
    MOCK_METHOD(Task<>, LoadLastOpenedLevel, (), (override));
    MOCK_METHOD(Task<>, LoadLevel, (std::string, int), (override));
    MOCK_METHOD(Task<>, LoadNextLevel, (), (override));
    MOCK_METHOD(Task<>, RealeseCurrentLevel, (), (override));

private:
    Property<int> _level{2};
};

TEST_F(UnlockTest, TheStaffSlotHiresOnceAndThenMovesToFreeFloor)
{
    int hires = 0;
    StaffAIControllerView::OnWaiterHaired.Subscribe(*this, [&] { ++hires; });
    OnLevelTwo levels;
    const auto& staff =
        Keep<Staff>(Keep<StaffController>(*Scenes::Find<StaffControllerView>(), *records, levels, *money));
    money->AddMoney(20);
    StandAt(At("Offer"), 3);
    EXPECT_EQ(hires, 1);
    EXPECT_EQ(Balance(), 12);

    staff.Unblockables()[0].As<Waiter>()->WaitToWaiter().Detach();
    // With the hero at the register, the offer must come to rest near him. The larger of the two
    // offsets is compared, so the allowed area is a square of 4 units to each side, and no object
    // tagged InteractObject may be within 1.5 units.
    StandAt(At("Register"), 11.5f);
    const Vec3 offset = At("Offer").Position() - Hero().Object().Position();
    EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.z)), 4);
    EXPECT_FALSE(Physics::IsTagNear("InteractObject", At("Offer").Position(), 1.5f));
}

} // namespace

} // namespace cafe
