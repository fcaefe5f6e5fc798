// Damages the saves of a player in the middle of the game: it must start, keep all that can still be read, play without
// a fault and be winnable. The short form damages all records at once, and plays on only where a wrong value could bar
// the way. The long form damages each record by itself as well, and always plays to the gate:
//
//     CAFE_LONG_TESTS=1 ctest --test-dir build/release -j8 -R Damaged

#include "Support/SavedCafeTest.h"

#include "Engine/Services/GameServices.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/Cafe/Unlocking/UnlockData.h"
#include "Game/Core/SaveManager/SaveService.h"
#include "Game/Core/SaveManager/SignInRecord.h"
#include "Game/Core/Services/IMoneyService.h"

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <random>

namespace cafe
{
namespace
{

using Records = decltype(AllSaveData::Data);

// Equals CurrentMoney in the Money record below. ExpectRecordsKept compares the running game's
// balance with it, so the two have to change together.
constexpr int Savings = 777;

/// The records that the game writes only when the player does something. The others come from playing.
const Records Earned{
    {"Money", R"({"CurrentMoney":777})"},
    {"Settings", R"({"MusicEnabled":true,"MusicVolume":0.5,"SoundEnabled":true,"SoundVolume":0.5})"},
    {"CommonData", R"({"TutorialShown":true,"PlayerAge":30})"},
    {"LevelSaveData1", R"({"IsOpen":true,"IsCompleted":false,"Price":0})"},
    {"LevelSaveData4", R"({"IsOpen":true,"IsCompleted":false,"Price":0})"},
    {"LevelSaveData5", R"({"IsOpen":false,"IsCompleted":false,"Price":0})"},
    {"LevelMoneyCount1", R"({"Cost":20})"},
    {"LevelMoneyCount4", R"({"Cost":20})"},
    {"StartMoneyIsGetted4", R"({"IsGetted":true})"},
    {"MainHero", R"({"PlayerLevel":1})"},
    {"Helper4", R"({"CurrentLevel":1})"},
    {"SlowWaiter4", R"({"CurrentLevel":2})"},
    {"Level_4_CookMachine_0", R"({"TargetLevel":2})"},
    {"Level_4_FarmProductMaker_0", R"({"TargetLevel":3})"},
    {"Level_4_DeliveryController_0", R"({"TargetLevel":2})"},
    {"StaffSlot4", R"({"UnlockDatas":[{"_index":0,"_currentPrice":0,"_unlockState":true}]})"},
    {"SetHatController", R"({"HatData":[{"Hash":"cap","IsBuyed":true}],"Hat_TargetHash":"cap",
                             "PetsData":[{"Hash":"puppy","IsBuyed":true}],"Pet_TargetHash":"puppy"})"},
    {"StyleCustomPanel", R"({"KitchenTargetName":"Brick","HallaTargetName":"Diner",
                             "HallData":{"Default":true,"Diner":true},"KitchenData":{"Default":true,"Brick":true}})"},
    {"Tutor1", R"({"Level":1,"LastKey":"1_5","IsCompleted":true})"},
    {"SituationTutor", R"({"IsPigCompleted":true,"IsHaterCompleted":true,"IsFarmCompleted":true})"},
};

// The filename goes inside the encoded data. SetUp uses the default, while the cloud test passes a
// path outside the data folder to see that it is not followed.
std::string MirrorOf(Records records, std::string filename = "SavedAllData.json")
{
    return EncodeRecord(AllSaveData{std::move(filename), std::move(records)}, JsonEncoder::General);
}

class DamagedTest : public SavedCafeTest
{
protected:
    /// The saves are those of a process that was killed just after a forced save, on a device that has signed in.
    void SetUp() override
    {
        // The mirror is written before the first start, so the game finds the earned records there
        // and adds its own while it plays.
        Files::Replace(Files::DataFolder() / SaveService::FileName, MirrorOf(Earned));
        StartWithCloud();
        RunFor(2);
        BuildCafe(1);
        BuildCafe(Level);
        Running::Get<ISaveService>().ForceSaveData();
        // Read back from the mirror after the forced save, so this holds the earned records
        // together with those that the game wrote. The texts are what ExpectRecordsKept later
        // demands, character for character.
        _records =
            DecodeRecord<AllSaveData>(*Files::Read(Files::DataFolder() / SaveService::FileName), JsonEncoder::General)
                .Data;
        // The game has not quit at this point, which gives the state of a killed process. The
        // tests go back to this copy with RestartOn before they do damage.
        CopyDataTo(_saves);
    }

    // Runs after each test and looks for stray files. A record key or file name used as a path,
    // such as "../../outside", would leave an extra entry in one of these two folders.
    void TearDown() override
    {
        const auto namesIn = [](const std::filesystem::path& folder) {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                names.push_back(entry.path().filename());
            return names;
        };
        EXPECT_THAT(namesIn(Files::DataFolder().parent_path()), testing::ElementsAre("data"));
        EXPECT_THAT(namesIn(_folder.Path()), testing::UnorderedElementsAre("saves", "cloud"));
    }

    /// Lets the game write the records of a level, and buys all but the last thing of each area.
    void BuildCafe(int level)
    {
        // The visit comes first because the unlock records loaded below are written by the level
        // itself.
        EnterLevelFromHome(level);
        RunFor(3);
        LeaveForMenu();

        auto& saves = Running::Get<ISaveService>();
        for (const char* area : Areas)
        {
            const std::string key = fmt::format("{}{}", area, level);
            auto record = saves.Load<SaveUnlockData>(key);
            // std::ssize is signed, so an empty list gives -1 and the loop does not run, where an
            // unsigned size would wrap round. With five entries, 0 to 3 are unlocked and 4 is left
            // to buy.
            for (int i = 0; i < std::ssize(record.UnlockDatas) - 1; ++i)
                record.UnlockDatas[i].Unlock();
            saves.Save(record, key);
        }
    }

    void StartWithCloud()
    {
        // The services have to be in place before Start, so that the game finds this cloud folder
        // when it comes up.
        Engine::Provide<GameServices>(std::make_unique<GameServices>(_cloud));
        Start();
        ASSERT_TRUE(WaitForScreen("HomeScreen"));
    }

    // Compares the stored text, not the parsed value, so a record that was merely rewritten in
    // another form fails too. The exception is the key that a test has spoilt itself; by default
    // there is none.
    void ExpectRecordsKept(std::string_view except = {})
    {
        for (const auto& [key, text] : _records)
        {
            if (key != except)
                EXPECT_EQ(Preferences::Get().GetString(key), text) << key;
        }
        // Asks the running game as well, since an intact text in the store does not show that the
        // game has loaded it.
        if (except != "Money")
            EXPECT_EQ(Money(), Savings);
    }

    /// Opens all that shows a record.
    void LookAround()
    {
        RunFor(7);
        for (const char* pad : {"HeroDesk/Pad", "PropsDesk/Pad", "Wardrobe/Pad"})
        {
            // Done before each walk, as a message left from the last stop could still be open.
            DismissMessages();
            Do(fmt::format("walk {}", pad));
            RunFor(3);
            TapWhenReady("CloseButton");
            ASSERT_TRUE(WaitForScreen("MainGameModeScreen")) << Do("state").Dump();
        }
    }

    /// The gift saves the time of earning, and is far too small to make up for an absurd price or debt.
    void Win(int level)
    {
        constexpr int Gift = 10000;
        Running::Get<IMoneyService>().AddMoney(Gift);
        // An empty error means that the autoplayer got through the gate within its 600 seconds.
        EXPECT_EQ(ErrorOf(fmt::format("autoplay {} 600", level)), "");
    }

    // Has to stay above the two paths, which are built from it: members are initialised in the
    // order of their declaration.
    TempFolder _folder;
    const std::filesystem::path _saves = _folder / "saves";
    const std::filesystem::path _cloud = _folder / "cloud";
    Records _records;
};

// Files

class DamagedFileTest : public DamagedTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(DamagedFileTest, TheOtherFilesMakeUpForIt)
{
    // The fixed seed makes the same noise on each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto noise = [&random](std::size_t size) {
        std::string bytes(size, '\0');
        std::ranges::generate(bytes, [&random] { return static_cast<char>(random()); });
        return bytes;
    };
    const bool isInCloud = std::string_view(GetParam()) == "store.json";
    const std::filesystem::path file = (isInCloud ? _cloud : _saves) / GetParam();
    // Throws if SetUp did not produce the file, so a parameter with a wrong name fails instead of
    // passing without any damage done.
    const std::string sound = Files::Read(file).value();
    const std::string half = sound.substr(0, sound.size() / 2);
    // For a file of 100 bytes: truncated leaves 50, noise gives 5100, and half noise keeps the
    // first 50 and fills up to 100 again, so its size does not give the damage away.
    const std::map<std::string, std::optional<std::string>> damages{
        {"truncated", half},
        {"emptied", ""},
        {"noise", noise(sound.size() + 5000)},
        {"half noise", half + noise(sound.size() - half.size())},
        {"missing", std::nullopt}};
    for (const auto& [name, content] : damages)
    {
        SCOPED_TRACE(name);
        // Ends the game of the round before, which was still running, ahead of any change to the
        // files.
        Restart();
        std::filesystem::remove(file);
        // Only the missing case has no content, so it alone leaves the file removed.
        if (content)
            Files::Replace(file, *content);
        RestartOn(_saves);
        StartWithCloud();
        EnterLevelFromHome(Level);
        // Called without an exception: the loss of one file may not cost a single record.
        ExpectRecordsKept();

        // And it can save again.
        Running::Get<IMoneyService>().AddMoneyAndForcaSave(1);
        // The extra coin makes 778, a sum that the saves copied in SetUp do not hold. Finding it
        // after the restart shows that the new save was written and read.
        Restart();
        Start();
        EnterLevelFromHome(Level);
        EXPECT_EQ(Money(), Savings + 1);
        if (IsLongForm())
            Win(Level);
    }
}

// The names are relative to the saves, except store.json, which lies in the cloud folder. The -wal
// and -shm files belong to SQLite's write-ahead log, and exist here because the saves were copied
// before the database was closed.
INSTANTIATE_TEST_SUITE_P(Each, DamagedFileTest,
                         testing::Values("preferences.db", "preferences.db-wal", "preferences.db-shm",
                                         "SavedAllData.json", "GameData/TamkoCafeName", "account", "store.json"));

// Records

struct Damage
{
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    /// Is given every value of a record, the inner ones first, and the record itself last.
    void (*spoil)(Json& value);
};

// The number is a template argument because spoil is a plain function pointer, which could not
// carry a captured value.
template <std::int64_t Number> void SetNumbers(Json& value)
{
    if (value.IsNumber())
        value = Number;
}

// Since the record itself comes last, a damage that replaces any value replaces the record:
// NotAnObject turns {"CurrentMoney":777} into [1]. WrongTypes leaves objects alone so that its
// inner changes survive, and gives {"CurrentMoney":"7"}.
const std::vector<Damage> Damages{
    {"NotAnObject", [](Json& value) { value = Json::Array{1}; }},
    {"WrongTypes", [](Json& value) { value = value.IsObject()   ? value
                                             : value.IsString() ? Json(7)
                                                                : Json("7"); }},
    {"NoMembers", [](Json& value) { value = Json::Object(); }},
    {"NoFirstMembers",
     [](Json& value) {
         // Objects can be empty, and erasing from an empty list is undefined. A record with a
         // single member, such as {"Cost":20}, ends as {}.
         if (value.IsObject() && !value.Members().empty())
             value.Members().erase(value.Members().begin());
     }},
    {"NoLastMembers",
     [](Json& value) {
         if (value.IsObject() && !value.Members().empty())
             value.Members().pop_back();
     }},
    {"MinusOne", SetNumbers<-1>},
    {"Smallest", SetNumbers<INT_MIN>},
    {"Largest", SetNumbers<INT_MAX>},
    {"TooLarge", SetNumbers<INT64_MAX>},
    {"DearPrices",
     [](Json& value) {
         // Unlike Largest, this leaves _index and the other numbers sound, so the absurd price
         // lands on a thing that exists.
         if (value.IsObject() && value.Find("_currentPrice"))
             value["_currentPrice"] = INT_MAX;
     }},
    {"Flipped", [](Json& value) { value = value.IsBool() ? Json(!value.AsBool()) : value; }},
    {"UnknownNames", [](Json& value) { value = value.IsString() ? Json("../{}<b>\n") : value; }},
    {"EndlessNames", [](Json& value) { value = value.IsString() ? Json(std::string(100000, 'W')) : value; }},
    {"EmptyLists", [](Json& value) { value = value.IsArray() ? Json(Json::Array()) : value; }},
    {"ListsTwiceAndBackwards",
     [](Json& value) {
         if (!value.IsArray())
             return;
         // A copy is needed, because a vector's own elements cannot be inserted into it by
         // iterator. The list [A, B] becomes [B, A, A, B].
         const Json::Array items = value.Items();
         value.Items().insert(value.Items().begin(), items.rbegin(), items.rend());
     }},
};

// Goes down before it spoils. The other way round, NotAnObject would never end: it would put [1]
// in place, step into it, turn that 1 into [1], and so on. It also means that a doubled list
// repeats items that are already spoilt.
void Spoil(Json& value, const Damage& damage)
{
    if (value.IsArray())
        std::ranges::for_each(value.Items(), [&](Json& item) { Spoil(item, damage); });
    if (value.IsObject())
        std::ranges::for_each(value.Members(), [&](Json::Member& member) { Spoil(member.value, damage); });
    damage.spoil(value);
}

class DamagedRecordTest : public DamagedTest, public testing::WithParamInterface<Damage>
{
protected:
    /// False when the record has nothing of the kind that the damage hits.
    bool StoreSpoilt(const std::string& key)
    {
        Json record = Json::Parse(_records.at(key));
        Spoil(record, GetParam());
        Store(key, record.Dump());
        // Compares parsed values, so a different layout of the text does not count as damage.
        // Flipped, for instance, finds no boolean in {"Cost":20} and returns false.
        return !(record == Json::Parse(_records.at(key)));
    }
};

TEST_P(DamagedRecordTest, WithAllOfThemHitTheGameCanBeWon)
{
    for (const int level : {1, Level})
    {
        SCOPED_TRACE(fmt::format("level {}", level));
        // Brings back the sound saves, so that the second level does not start from what the first
        // round left.
        RestartOn(_saves);
        for (const auto& [key, text] : _records)
        {
            // A level whose own record is lost has to be reached through the gate before it.
            if (key != "LevelSaveData4")
                StoreSpoilt(key);
        }
        Start();
        EnterLevelFromHome(level);
        // A number or list from a spoilt record must not be turned into scene objects without
        // bounds. INT_MAX taken as a count would go far past this.
        EXPECT_LT(State("objects").AsInteger(), 20000);
        if (level == Level)
            LookAround();
        if (level == 1 || IsLongForm())
            Win(level);
    }
}

TEST_P(DamagedRecordTest, OneOfThemTakesNoOtherWithIt)
{
    for (const auto& [key, text] : _records)
    {
        // The level's own record is left out for the reason given in the test above. The short
        // form tries just one record.
        if (key == "LevelSaveData4" || !(IsLongForm() || key == "StyleCustomPanel"))
            continue;
        SCOPED_TRACE(key);
        RestartOn(_saves);
        // Nothing in this record matched the damage, so playing would only repeat the undamaged
        // game.
        if (!StoreSpoilt(key))
            continue;
        // Goes to the level that uses the record: LevelMoneyCount1 leads to level 1. Keys that end
        // otherwise, such as Money or Level_4_CookMachine_0, are tried in Level.
        const int level = key.ends_with('1') ? 1 : Level;
        Start();
        EnterLevelFromHome(level);
        ExpectRecordsKept(key);
        if (IsLongForm())
        {
            // Printed before the play begins, so that the output names the record if the game does
            // not come back.
            fmt::print("playing with {} damaged\n", key);
            Win(level);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedRecordTest, testing::ValuesIn(Damages),
                         [](const auto& test) { return test.param.name; });

// The cloud and the disk

TEST_F(DamagedTest, AHostileCloudCopyReachesNeitherFilesNorTheDeviceNorReadableRecords)
{
    // An absolute path into the test's folder, used both as a record key and as the mirror's own
    // file name. TearDown would find a file written there.
    const std::string outside = _folder / "outside";
    // Three kinds are mixed: names that belong to the device, keys that would do harm as a path or
    // as SQL text, and sound keys with unreadable text. The 5000 open brackets would take a parser
    // without a depth limit deep into recursion.
    const Records hostile{{"Auth", "{}"},     {"user_age", "{}"},
                          {"language", "{}"}, {"../../outside", "{}"},
                          {outside, "{}"},    {"'); DROP TABLE preferences; --", "{}"},
                          {"Money", "[}"},    {"Hall4", std::string(5000, '[')},
                          {"Theirs", "{}"}};
    RestartOn(_saves);
    Files::Replace(_cloud / "store.json", Json(Json::Object{{"SavedAllData.json", MirrorOf(hostile, outside)}}).Dump());
    Store(SignInRecord::Key, "");
    // Differs from the cloud's {} for the same key, so an overwrite would show.
    Store("language", "ru");
    StartWithCloud();
    RunFor(2);
    // The checks look at what is left after another quit and start, not just at the state in
    // memory.
    QuitAndStart();
    EnterLevelFromHome(Level);

    const Preferences& store = Preferences::Get();
    // Shows that the cloud copy was really taken in. Without this, the checks below would also
    // pass if it had been ignored as a whole.
    ASSERT_TRUE(store.HasKey("Theirs"));
    EXPECT_TRUE(SignInRecord::IsSet());
    EXPECT_EQ(store.GetInt("user_age"), StoredAge);
    EXPECT_EQ(store.GetString("language"), "ru");
    ExpectRecordsKept();
}

/// While it lives, this process cannot write beyond that size in any file.
class FullDisk
{
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the game can handle.
    explicit FullDisk(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard limit stays, since a process without privileges
        // could not raise it again in the destructor.
        const rlimit limit{bytes, _before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        // Put back after the limit, so that no write can meet the low limit with the default
        // action in force.
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int);
};

TEST_F(DamagedTest, AFullDiskLosesNothingThatWasSavedAndTheRestIsSavedOnceThereIsRoom)
{
    // The limit holds for each file by itself, not for their sum. The steps let saving fail at
    // different points, from the first byte on.
    for (const rlim_t room : {0, 1000, 10000, 40000})
    {
        for (const bool isFreedInTime : {false, true})
        {
            SCOPED_TRACE(fmt::format("{} bytes a file, freed in time: {}", room, isFreedInTime));
            RestartOn(_saves);
            // Newer than the mirror, so only the store can tell.
            StoreMoney(Savings + 1);
            Restart();

            // Built in place on purpose: the destructor of a temporary would lift the limit at
            // once. The optional allows the shortage to end in the middle of the game.
            std::optional<FullDisk> disk(std::in_place, room);
            StartWithCloud();
            EnterLevelFromHome(Level);
            // Read while the limit is in force; the check below wants 778, so loading may not
            // depend on being able to write.
            const int found = Money();
            for (int coin = 0; coin < 20; ++coin)
                Running::Get<IMoneyService>().AddMoneyAndForcaSave(1);
            Running::Get<ISaveService>().ForceSaveData();
            RunFor(2);
            // Room before Quit gives the game a chance to save what failed so far. Otherwise the
            // limit stays through Quit and Restart, and the later reset lifts it for the next
            // start.
            if (isFreedInTime)
                disk.reset();
            Engine::Current().Quit();
            Restart();
            disk.reset();

            Start();
            EnterLevelFromHome(Level);
            EXPECT_EQ(found, Savings + 1);
            // Without room some of the 20 coins may still have been saved, so any sum from 778 up
            // will do. With room in time it has to be at least 798.
            EXPECT_GE(Money(), isFreedInTime ? found + 20 : found);
            // ExpectRecordsKept wants the Money record with exactly 777, so the surplus is taken
            // off first: 21 coins out of 798.
            Running::Get<IMoneyService>().TryMinusMoneyAndForcaSave(Money() - Savings);
            ExpectRecordsKept();
        }
    }
}

} // namespace
} // namespace cafe
