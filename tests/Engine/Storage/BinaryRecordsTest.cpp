/*
 * Checks a binary record format from both sides: the writer's output is compared byte for byte,
 * and streams put together by hand are given to the reader. The small helpers each return one
 * piece of a stream as a string, and the tests join the pieces; GraphOf puts the opening and the
 * end mark around them. Objects refer to each other by number, so a test has to keep the numbers
 * in its pieces consistent. The tests on the fixture go through files in the data folder, the
 * others stay in memory.
 */
#include "Engine/Storage/BinaryFiles.h"
#include "Support/EngineTest.h"
#include "Support/SampleRecords.h"

namespace cafe
{

namespace
{

using namespace samples;
using BinaryRecordsTest = EngineTest;

// Streams are put together by hand here, so that the reader is not only tried on what our own writer makes.
std::string Bytes(std::initializer_list<char> bytes)
{
    return bytes;
}

// Takes the bytes as they lie in memory, so the number has the machine's own byte order. The size
// is passed along because most of these bytes are zero and would otherwise end the string.
std::string Int(int value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The length has to fit one byte, so this serves short texts only; the longest here has 58 bytes.
std::string Text(const std::string& text)
{
    return static_cast<char>(text.size()) + text;
}

std::string Reference(int id)
{
    return Bytes({9}) + Int(id);
}

// Declares library 99 ahead of the records, which is the number that hand-made classes name as
// their library.
std::string GraphOf(const std::string& records)
{
    return Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + Bytes({12}) + Int(99) + Text("Other") + records +
           Bytes({11});
}

/// Object 1, of a class with one member of any type.
std::string Root(const std::string& type, const std::string& member, const std::string& value)
{
    return Bytes({5}) + Int(1) + Text(type) + Int(1) + Text(member) + Bytes({2}) + Int(99) + value;
}

// The length is written as given and not compared with the items, which lets a test claim two
// billion items or -1.
std::string ObjectArray(int id, int length, const std::string& items)
{
    return Bytes({16}) + Int(id) + Int(length) + items;
}

TEST_F(BinaryRecordsTest, ARecordComesBackAfterARestart)
{
    // Reading a name that has no file gives a default record. Exists is asked afterwards, to show
    // that the reading did not create the file.
    EXPECT_EQ(BinaryFiles::Read<Pantry>("pantry"), Pantry{});
    EXPECT_FALSE(BinaryFiles::Exists("pantry"));
    BinaryFiles::Write("pantry", FullPantry());
    Restart();
    EXPECT_TRUE(std::filesystem::exists(Files::DataFolder() / "GameData/pantry"));
    EXPECT_EQ(BinaryFiles::Read<Pantry>("pantry"), FullPantry());
}

TEST_F(BinaryRecordsTest, ANameCannotLeadOutOfTheFolder)
{
    // An absolute path would replace the folder when joined to it by std::filesystem. The last
    // name is given with its length, as it would otherwise stop at the zero byte and be a plain
    // "a".
    for (const std::string& name : std::vector<std::string>{"", "..", "../up", "/tmp/root", "a/b", {"a\0b", 3}})
        EXPECT_THROW(BinaryFiles::Write(name, Jar{}), std::invalid_argument) << name;
}

TEST(BinaryRecords, WritesThePublishedLayout)
{
    struct Note
    {
        void Describe(Fields& fields) { DESCRIBE(fields, Words, Page); }
        std::string Words;
        int Page;
    };
    // The note is object 1, the library 2 and the string 3. The text is a record with its own
    // number, while the page follows as four bare bytes. Type and member names are part of the
    // stream, so renaming them changes the expected bytes.
    EXPECT_EQ(EncodeBinary(Note{"hi", 7}), Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + Bytes({12}) + Int(2) +
                                               Text("Cafe") + Bytes({5}) + Int(1) + Text("Note") + Int(2) +
                                               Text("Words") + Text("Page") + Bytes({1, 0, 8}) + Int(2) + Bytes({6}) +
                                               Int(3) + Text("hi") + Int(7) + Bytes({11}));
}

TEST(BinaryRecords, ReadsRecordsAndMembersInAnyOrder)
{
    const std::string name = Bytes({6}) + Int(7) + Text("shared");
    // A list with room for four, of which two are in use; its jars lie in place, their members reversed.
    const std::string jars = Bytes({5}) + Int(-4) + Text("Their.Shop+Jar") + Int(3) + Text("Count") + Text("Unknown") +
                             Text("Label") + Bytes({0, 0, 1, 8, 7}) + Int(99) + Int(5) + Bytes({1, 2}) + Reference(7) +
                             Bytes({1}) + Int(-5) + Int(-4) + Int(6) + Bytes({3, 4}) + Bytes({10});
    // The second jar names object -4 instead of repeating its class, and so takes the members in
    // the same order: count 6, two bytes for the unknown member, and a null label that is read as
    // an empty string. The last two bytes stand for both unused places.
    const std::string array = ObjectArray(3, 4, jars + Bytes({13, 2}));
    const std::string list = Bytes({4}) + Int(2) + Text("System.Collections.Generic.List`1[[Their.Shop+Jar, Other]]") +
                             Int(2) + Text("_size") + Text("_items") + Bytes({0, 5, 8}) + Int(2) + Reference(3);
    const std::string root = Bytes({5}) + Int(1) + Text("Their.Pantry") + Int(2) + Text("Jars") + Text("Name") +
                             Bytes({2, 1}) + Int(99) + Reference(2) + Reference(7);

    std::vector records{name, array, list, root};
    // next_permutation stops after the highest order, so only a sorted start goes through all 24.
    // In many of them an object is referred to before it has been read.
    std::sort(records.begin(), records.end());
    do
    {
        EXPECT_EQ(DecodeBinary<Pantry>(GraphOf(records[0] + records[1] + records[2] + records[3])),
                  (Pantry{.Name = "shared", .Jars = {{"shared", 5}, {"", 6}}}));
    } while (std::next_permutation(records.begin(), records.end()));
}

TEST(BinaryRecords, RefusesWhatIsDamagedOrHostile)
{
    const auto repeated = [](int times, const std::function<std::string(int)>& record) {
        std::string all;
        for (int i = 0; i < times; ++i)
            all += record(i);
        return all;
    };
    // Each jar holds the next one twice over: a billion jars in a kilobyte.
    const std::string doubling = repeated(30, [](int i) {
        // Object 200 + i borrows the class of object 1, so this works only behind a Root. Array
        // 100 names object 200 twice, which leads to array 101, and so on to array 129: 2 to the
        // power of 30 paths.
        return ObjectArray(100 + i, 2, Reference(200 + i) + Reference(200 + i)) + Bytes({1}) + Int(200 + i) + Int(1) +
               (i < 29 ? Reference(101 + i) : Bytes({10}));
    });
    // Each pair is a part of the expected message and the stream that causes it. In the run of
    // 1000 arrays each has one place and no item, so the next array becomes its item. In the case
    // after it, array 2 holds object 1, which holds array 2.
    const std::pair<std::string, std::string> cases[] = {
        {"not a binary record file", "{}"},
        {"expected Jar", GraphOf(Root("Process", "Count", Bytes({10})))},
        {"field \"Count\": the value is of another type", GraphOf(Root("Jar", "Count", Bytes({8, 11}) + Int(0)))},
        {"no object 8", GraphOf(Root("Jar", "Label", Reference(8)))},
        {"two objects 1", GraphOf(Root("Jar", "Label", Bytes({10})) + Bytes({6}) + Int(1) + Text(""))},
        {"does not fit the file", GraphOf(ObjectArray(2, 2'000'000'000, Bytes({14}) + Int(2'000'000'000)))},
        {"does not fit the file", GraphOf(ObjectArray(2, -1, ""))},
        {"nulls is too long", GraphOf(repeated(9,
                                               [](int i) {
                                                   return ObjectArray(i, 90, Bytes({13, 90}));
                                               }))},
        {"nested too deeply", GraphOf(repeated(1000, [](int i) { return ObjectArray(i, 1, ""); }))},
        {"nested too deeply", GraphOf(Root("Jar", "Inner", Reference(2)) + ObjectArray(2, 1, Reference(1)))},
        {"too often", GraphOf(Root("Jar", "Inner", Reference(100)) + doubling)}};
    for (const auto& refused : cases)
        EXPECT_THAT([&] { DecodeBinary<Jar>(refused.second); }, FailsWith(refused.first));

    const std::string whole = EncodeBinary(FullPantry());
    // Tries every shorter beginning, from nothing to all but the last byte, so even a missing end
    // mark must be refused.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(DecodeBinary<Pantry>(whole.substr(0, length)), DataError) << length;
}

} // namespace

} // namespace cafe
