/*
 * Checks that saved records survive timers, damaged data, failed writes and cloud reloads. Records
 * live in the preferences as JSON text, and a mirror file collects them each minute or on request.
 * Missing records can be filled from the mirror, and a cloud copy can replace them. The money
 * service sits on top as a real client with its own delayed saving, while the binary saves and
 * their pack are a separate path.
 */
#include "Game/Core/SaveManager/SaveService.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Storage/BinaryFiles.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/SaveManager/SaveComparer.h"
#include "Game/Core/Services/MoneyService.h"
#include "Game/LoaderBlocker.h"
#include "Support/EngineTest.h"

#include <climits>

namespace cafe
{

namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Amount = MoneyService::Data;

class SaveServiceTest : public EngineTest
{
protected:
    static std::filesystem::path MirrorFile() { return Files::DataFolder() / "SavedAllData.json"; }
    // A missing file reads as an empty string, so tests can compare the mirror before it was first
    // written.
    static std::string Mirror() { return Files::Read(MirrorFile()).value_or(""); }

    SaveService& Saves() { return Engine::System<SaveService>(); }
    int Saved(std::string_view key) { return Saves().Load<Amount>(key).CurrentMoney; }

    void SignIn()
    {
        Engine::Provide<GameServices>(std::make_unique<GameServices>(_cloud.Path())).SignIn();
        RunFrames(2);
    }

    /// Answers how often the blocker was lowered.
    int ReloadFromCloudHolding(std::string copy)
    {
        GameServices::Get().SetString("SavedAllData.json", std::move(copy));
        int lowered = 0;
        Lifetime listening;
        LoaderBlocker::OnSetBlockerState.Subscribe(listening, [&lowered](bool up) { lowered += up ? 0 : 1; });
        Saves().ForceReloadCloudData();
        RunFor(1);
        return lowered;
    }

private:
    TempFolder _cloud;
};

TEST_F(SaveServiceTest, TheMirrorIsWrittenEveryMinuteAndNotByASave)
{
    Saves().Save(Amount{5}, "A");
    RunFor(59);
    EXPECT_EQ(Mirror(), "");
    RunFor(2);
    // Each record is stored as a JSON text inside the JSON file, which is why its inner quotes are
    // escaped.
    EXPECT_EQ(Mirror(), R"({"Filename":"SavedAllData.json","Data":{"A":"{\"CurrentMoney\":5}"}})");
}

TEST_F(SaveServiceTest, TheMirrorFillsOnlyWhatTheStoreLacksAndItsFilenameLeadsNowhere)
{
    Preferences::Get().SetString("A", R"({"CurrentMoney":1})");
    Files::Replace(MirrorFile(),
                   R"({"Filename":"../out","Data":{"A":"{\"CurrentMoney\":2}","B":"{\"CurrentMoney\":3}"}})");
    // Record A exists in both places with different values, and the preferences win with 1; B is
    // found in the mirror alone.
    EXPECT_EQ(Saved("A"), 1);
    EXPECT_EQ(Saved("B"), 3);

    Saves().Save(Amount{4}, "C");
    Saves().ForceSaveData();
    EXPECT_THAT(Mirror(), HasSubstr(R"("C":)"));
    // The file name inside the mirror points outside the data folder. Saving must go to the usual
    // path and leave that name unused.
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder() / "../out"));
}

TEST_F(SaveServiceTest, DamagedTextsCountAsAbsentAndAreKept)
{
    Files::Replace(MirrorFile(), "{\"Data\": [");
    Preferences::Get().SetString("A", "oops");
    Amount amount{9};
    EXPECT_FALSE(Saves().TryLoad("A", amount));
    // The failed load resets the target, so the caller sees 0 and not the 9 it passed in.
    EXPECT_EQ(amount.CurrentMoney, 0);
    EXPECT_THAT(Lines(), Contains("something went wrong while deserializing"));
    EXPECT_EQ(Preferences::Get().GetString("A"), "oops");
    EXPECT_EQ(Files::Read(MirrorFile().string() + ".damaged"), "{\"Data\": [");
}

TEST_F(SaveServiceTest, AFailedWriteLeavesTheOldFileAndTheTimerGoesOn)
{
    Saves().Save(Amount{1}, "A");
    Saves().ForceSaveData();
    const std::string before = Mirror();
    const std::filesystem::path obstacle = MirrorFile().string() + ".draft";
    // A folder with something in it stands where the draft should go: it can be neither written as
    // a file nor removed by a plain delete, so the write fails.
    std::filesystem::create_directories(obstacle / "full");

    Saves().Save(Amount{2}, "A");
    RunFor(61);
    EXPECT_EQ(Mirror(), before);
    EXPECT_THAT(Lines(), Contains(HasSubstr("Cannot write")));

    std::filesystem::remove_all(obstacle);
    // The next minute succeeds without another Save, so the failed write must have left the change
    // pending.
    RunFor(60);
    EXPECT_THAT(Mirror(), HasSubstr(":2}"));
}

TEST_F(SaveServiceTest, OnlyASoundCloudCopyReplacesRecordsAndTheBlockerAlwaysComesDown)
{
    SignIn();
    MoneyService money(Saves(), "Money");
    money.AddMoneyAndForcaSave(10);

    // In the third copy Money is sound but B is a number and not text. The whole copy is refused,
    // so Money must stay at 10 and not become 1.
    for (const char* unusable : {"", "not json", R"({"Data":{"Money":"{\"CurrentMoney\":1}","B":7}})"})
    {
        EXPECT_EQ(ReloadFromCloudHolding(unusable), 1) << unusable;
        EXPECT_EQ(Saved("Money"), 10) << unusable;
        // Writing the mirror again shows that nothing of the refused copy was kept for the next
        // save.
        Saves().ForceSaveData();
        EXPECT_THAT(Mirror(), HasSubstr(":10}")) << unusable;
    }

    EXPECT_EQ(ReloadFromCloudHolding(R"({"Data":{"Money":"{\"CurrentMoney\":77}"}})"), 1);
    // The running money service takes over the new amount too; otherwise its next save would put
    // the old 10 back.
    EXPECT_EQ(money.CurrentMoney().Value(), 77);
    EXPECT_THAT(Mirror(), HasSubstr(":77}"));
    EXPECT_TRUE(Saves().IsConnected());
}

TEST_F(SaveServiceTest, IncomeIsSavedASecondAfterItsFirstCoinAndSpendingAtOnce)
{
    MoneyService money(Saves(), "Money");
    money.AddMoney(4);
    RunFor(0.9f);
    money.AddMoney(6);
    EXPECT_FALSE(Preferences::Get().HasKey("Money"));
    // This is 1.1 seconds after the first coin but 0.2 after the second. The later coin does not
    // restart the wait, and both are saved together as 10.
    RunFor(0.2f);
    EXPECT_EQ(Saved("Money"), 10);

    money.MinusMoney(1);
    RunFor(1.1f);
    EXPECT_EQ(Saved("Money"), 9);
    // Asking for 10 with 9 left is refused and changes nothing. Taking exactly 9 is allowed and is
    // stored without any time passing.
    EXPECT_FALSE(money.TryMinusMoneyAndForcaSave(10));
    EXPECT_TRUE(money.TryMinusMoneyAndForcaSave(9));
    EXPECT_EQ(Saved("Money"), 0);
}

TEST_F(SaveServiceTest, MoneyStopsAtItsLimits)
{
    MoneyService money(Saves(), "Money");
    std::vector<int> seen;
    money.CurrentMoney().Changes().Subscribe(money, [&seen](int amount) { seen.push_back(amount); });
    // Taking away INT_MIN would give one more than INT_MAX, so the amount stops at INT_MAX. Adding
    // 1 there changes nothing and is not reported. The three subtractions give 0, -INT_MAX and,
    // stopped at the lower limit, INT_MIN.
    money.MinusMoney(INT_MIN);
    money.AddMoney(1);
    for (int i = 0; i < 3; ++i)
        money.MinusMoney(INT_MAX);
    EXPECT_THAT(seen, ElementsAre(INT_MAX, 0, -INT_MAX, INT_MIN));
}

TEST_F(SaveServiceTest, APackRestoresTheBinarySavesAndNothingOutsideTheirFolder)
{
    SaveComparer::WriteFileBytes("Name", "old");
    SaveComparer::PackAllSavedFiles("Pack");
    // Packing a second time must not put the first pack inside the new one, so there is still one
    // file in it.
    SaveComparer::PackAllSavedFiles("Pack");
    auto pack = BinaryFiles::Read<BinaryFilesList>("Pack");
    ASSERT_EQ(pack.Files.size(), 1u);

    const std::filesystem::path outside = Files::DataFolder() / "outside";
    // An entry with a path outside the save folder is added to the pack. Unpacking must restore
    // Name and leave that path unwritten.
    pack.Files.push_back({outside, {"planted"}});
    BinaryFiles::Write("Pack", pack);
    SaveComparer::WriteFileBytes("Name", "new");
    SaveComparer::UnpackAllSavedFiles("Pack");
    EXPECT_EQ(SaveComparer::ReadFileBytes("Name"), "old");
    EXPECT_THROW(SaveComparer::WriteFileBytes("../outside", "planted"), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(outside));
}

} // namespace

} // namespace cafe
