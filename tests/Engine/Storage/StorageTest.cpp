/*
 * Checks how records become JSON text and back, how preferences outlast a restart, and how a file
 * is replaced. The record tests work on strings with the two small structs below; the others use
 * the data folder of the fixture. Restart stands between writing and reading where a value has to
 * come from the disk.
 */
#include "Support/EngineTest.h"

#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Records.h"

namespace cafe
{
namespace
{

using namespace std::string_literals;

struct Row
{
    void Describe(Fields& fields) { DESCRIBE(fields, _index, _open); }

    int _index = 0;
    bool _open = false;
};

struct Record
{
    // The order given here is the order in the text, so Bought comes between Rows and color.
    void Describe(Fields& fields) { DESCRIBE(fields, Name, Volume, Rows, Bought, color); }

    std::string Name;
    // Starts at 1 rather than 0, so that a member missing from the text can be told from one that
    // was reset.
    float Volume = 1;
    std::vector<Row> Rows;
    std::map<std::string, bool> Bought;
    Color color;
};

TEST(Records, MembersKeepTheirOrderAndOnlyTheGeneralEncoderKnowsDictionaries)
{
    const Record record{"КАФЕ \"1\"", 0.1f, {{2, true}}, {{"oak", true}}, {1, 0.5f, 0}};
    const std::string head = R"({"Name":"КАФЕ \"1\"","Volume":0.1,"Rows":[{"_index":2,"_open":true}],)";
    const std::string tail = R"("color":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}})";
    const std::string general = head + R"("Bought":{"oak":true},)" + tail;
    EXPECT_EQ(EncodeRecord(record, JsonEncoder::Engine), head + tail);
    EXPECT_EQ(EncodeRecord(record, JsonEncoder::General), general);
    EXPECT_EQ(EncodeRecord(DecodeRecord<Record>(general, JsonEncoder::General), JsonEncoder::General), general);
    // The engine encoder passes over a dictionary when reading, too, and does not refuse the text.
    EXPECT_TRUE(DecodeRecord<Record>(general, JsonEncoder::Engine).Bought.empty());
    EXPECT_EQ(DecodeRecord<Record>(R"({"Other":3})", JsonEncoder::Engine).Volume, 1);
}

TEST(Records, DamagedTextIsRefused)
{
    // 1e99 is too large for a float and 3000000000 for an int. The 100000 brackets must end in a
    // DataError and not exhaust the stack.
    for (const std::string& text : {""s, "null"s, R"({"Name":3})"s, R"({"Volume":1e99})"s,
                                    R"({"Rows":[{"_index":3000000000}]})"s, R"({"Rows":[)"s, std::string(100000, '[')})
        EXPECT_THROW(DecodeRecord<Record>(text, JsonEncoder::General), DataError) << text.substr(0, 40);
}

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesSurviveARestart)
{
    // The quote would end a literal in an SQL statement, so the key comes back only if it is
    // treated as data.
    const std::string awkward = "'); DROP TABLE preferences; --";
    Preferences::Get().SetString(awkward, "12");
    Preferences::Get().SetInt("age", 12);
    Restart();
    EXPECT_EQ(Preferences::Get().GetString(awkward), "12");
    EXPECT_EQ(Preferences::Get().GetInt("age"), 12);
    // The value was stored as a string, so asking for a number gives the fallback although the
    // text reads "12".
    EXPECT_EQ(Preferences::Get().GetInt(awkward, -1), -1);
    EXPECT_FALSE(Preferences::Get().HasKey("other"));
}

TEST_F(StorageTest, ADamagedPreferenceDatabaseIsSetAside)
{
    const std::string noise(5000, 'x');
    Files::Replace(Files::DataFolder() / "preferences.db", noise);
    Preferences::Get().SetInt("age", 30);
    Restart();
    EXPECT_EQ(Preferences::Get().GetInt("age"), 30);
    EXPECT_EQ(Files::Read(Files::DataFolder() / "preferences.db.damaged"), noise);
}

TEST_F(StorageTest, AFailedReplacementLeavesTheOldFileWhole)
{
    const auto file = Files::DataFolder() / "save";
    Files::Replace(file, "old");
    // On Linux each write to /dev/full fails for lack of space. Replace writes to the draft first,
    // so the link makes it fail before the old file is touched; the test depends on the draft's
    // name.
    std::filesystem::create_symlink("/dev/full", Files::DataFolder() / "save.draft");
    EXPECT_THAT([&] { Files::Replace(file, "new"); }, FailsWith("Cannot write"));
    EXPECT_EQ(Files::Read(file), "old");
}

} // namespace
} // namespace cafe
