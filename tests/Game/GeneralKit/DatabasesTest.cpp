/*
 * Checks the databases that are read from JSON assets and the provider that keeps one saved value
 * for each name of such a database. The constructor writes a single data.json whose parts refer to
 * one another as data#part, and the tests load the parts they need. The provider tests open
 * several providers on the same file, scores, to tell what is on disk from what one provider holds
 * in memory.
 */
#include "Game/GeneralKit/Data/ScriptableDatabase/EntityDatabase.h"
#include "Game/GeneralKit/Data/ScriptableDatabase/SaveableDataProvider.h"
#include "Game/GeneralKit/Data/ScriptableDatabase/SceneObjectDatabase.h"
#include "Game/GeneralKit/Data/TaggedDatabase/SceneObjectTagDatabase.h"
#include "Support/EngineTest.h"

namespace cafe
{

namespace
{

using testing::ElementsAre;
using Scores = SaveableDataProvider<int>;

// Adds nothing to its base: it exists so that a concrete type can be registered and named as
// "type" in the JSON.
class Weights final : public AEntityDatabase<int>
{
};
REGISTER_TYPE(Weights);

class DatabasesTest : public EngineTest
{
protected:
    DatabasesTest()
    {
        WriteAsset("templates/cup.json", R"({"name": "Cup"})");
        WriteAsset("templates/pot.json", R"({"name": "Pot"})");
        // The parts disagree on purpose: names has A and B while objects has B and C, weights
        // repeats A, twice repeats a tag, and child inherits from parent, which inherits from old.
        WriteAsset("data.json", R"({
            "names": {"type": "EntryDatabase", "_entries": ["A", "B"]},
            "objects": {"type": "SceneObjectDatabase", "_database": "data#names", "_entries": [
                {"_name": "B", "_data": "templates/cup"}, {"_name": "C", "_data": "templates/pot"}]},
            "orphan": {"type": "SceneObjectDatabase", "_entries": [{"_name": "B"}]},
            "weights": {"type": "Weights", "_entries": [{"_name": "A", "_entity": 1}, {"_name": "A", "_entity": 2}]},
            "old": {"type": "SceneObjectTagDatabase", "_values": [{"_tag": "z", "_value": "templates/cup"}]},
            "parent": {"type": "SceneObjectTagDatabase", "_inheritFrom": "data#old", "_values": [
                {"_tag": "x", "_value": "templates/cup"}, {"_tag": "y", "_value": "templates/cup"}]},
            "child": {"type": "SceneObjectTagDatabase", "_inheritFrom": "data#parent", "_values": [
                {"_tag": "x", "_value": "templates/pot"}]},
            "twice": {"type": "SceneObjectTagDatabase", "_values": [{"_tag": "x"}, {"_tag": "x"}]}})");
    }

    // Gives a fresh provider with -1 as the default, so whatever it reads beyond that comes from
    // the file and not from another provider's memory.
    static Scores NewScores() { return {Assets::Get<EntryDatabase>("data#names"), "scores", -1}; }
};

TEST_F(DatabasesTest, AProviderFollowsItsDatabase)
{
    const auto& objects = Assets::Get<SceneObjectDatabase>("data#objects");
    EXPECT_EQ(objects.GetData("B")->Name, "Cup");
    // A is a known name without an object and gives null, whereas C has an object but is not in
    // names and is refused.
    EXPECT_FALSE(objects.GetData("A"));
    EXPECT_THAT([&] { objects.GetData("C"); }, FailsWith("Can't find entry for C"));
    Ref<SceneObject> data = objects.GetData("B");
    // The failed lookup must also clear data, which still holds Cup from the line before.
    EXPECT_FALSE(Assets::Get<SceneObjectDatabase>("data#orphan").TryGetData("B", data));
    EXPECT_FALSE(data);
}

TEST_F(DatabasesTest, TheFirstEntityOfANameAnswers)
{
    auto& weights = Assets::Get<Weights>("data#weights");
    EXPECT_EQ(weights.GetEntity("A"), 1);
    EXPECT_THAT([&] { weights.GetEntity("a"); }, FailsWith("Can't find entity a"));

    const EntryNames names = weights.GetAllEntries();
    std::string walked;
    for (const std::string& name : names)
        walked += name;
    EXPECT_EQ(walked, "AA");
    auto walk = names.begin();
    ReadContext context;
    // Replaces the entries under a walk in progress. The old iterator has to throw instead of
    // stepping on, while a new begin on the same names sees Z, so the list is a view and not a
    // copy.
    Fields::Of(weights).Read(Json::Parse(R"({"_entries": [{"_name": "Z"}]})"), context);
    EXPECT_THROW(++walk, std::logic_error);
    EXPECT_EQ(*names.begin(), "Z");
}

TEST_F(DatabasesTest, ATagIsLookedForOneLevelUp)
{
    using Tags = SceneObjectTagDatabase;
    auto& child = Assets::Get<Tags>("data#child");
    Ref<SceneObject> found;
    EXPECT_TRUE(child.TryGetValue("x", found) && found->Name == "Pot");
    EXPECT_TRUE(child.TryGetValue("y", found) && found->Name == "Cup");
    // z stands in old, two levels above child, and is not reached. The second half checks that
    // found, last set to Cup, was cleared.
    EXPECT_FALSE(child.TryGetValue("z", found) || found);

    int changes = 0;
    Tags::OnDatabaseChanged.Subscribe(*this, [&] { ++changes; });
    Tags::SetCurrentInstance(child);
    Tags::SetCurrentInstance(child);
    EXPECT_EQ(Tags::CurrentInstance().Get(), &child);
    EXPECT_THAT([] { Tags::SetCurrentInstance(Assets::Get<Tags>("data#twice")); }, FailsWith("used twice"));
    EXPECT_EQ(changes, 2);
}

TEST_F(DatabasesTest, OnlySavedValuesLast)
{
    Scores scores = NewScores();
    EXPECT_EQ(scores.GetSaveableData("A"), -1);
    EXPECT_TRUE(BinaryFiles::Exists("scores"));
    EXPECT_FALSE(scores.TryUpdateSaveableData("C", 1, true));
    EXPECT_THAT([&] { scores.GetSaveableData("C"); }, FailsWith("Can't find entry C"));

    std::vector<int> onDisk;
    // The handler reads through another provider, so it records the disk at the moment of the
    // notice. The first 5 proves that saving comes before telling, the second that 6 was not
    // written.
    scores.OnUpdated().Subscribe(*this,
                                 [&](const std::string& name) { onDisk.push_back(NewScores().GetSaveableData(name)); });
    scores.UpdateSaveableData("A", 5, true);
    scores.UpdateSaveableData("A", 6, false);
    EXPECT_THAT(onDisk, ElementsAre(5, 5));
    EXPECT_EQ(scores.GetSaveableData("A"), 6);
    scores.Load();
    EXPECT_EQ(scores.GetSaveableData("A"), 5);
}

TEST_F(DatabasesTest, SavingLosesNothingThatTheFileHeld)
{
    // Holds a repeated name and one the database lacks. Saving must keep both, byte for byte, and
    // the last A answers, unlike in Weights where the first does.
    BinaryFiles::Write("scores", Scores::SaveableDataList{{{"A", 1}, {"Gone", 2}, {"A", 3}}});
    const std::string before = BinaryFiles::ReadBytes("scores");
    NewScores().Save();
    EXPECT_EQ(BinaryFiles::ReadBytes("scores"), before);
    EXPECT_EQ(NewScores().GetSaveableData("A"), 3);

    Scores scores = NewScores();
    BinaryFiles::WriteBytes("scores", "damaged");
    // Save fails on a file it cannot read, and the same provider still answers 3 once the bytes
    // are back.
    EXPECT_THROW(scores.Save(), DataError);
    BinaryFiles::WriteBytes("scores", before);
    EXPECT_EQ(scores.GetSaveableData("A"), 3);
}

} // namespace

} // namespace cafe
