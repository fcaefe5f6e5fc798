/*
 * Builds scenes and templates from JSON and checks the objects that come out: their fields,
 * references, hooks, poses and lifetimes, and the errors for malformed input. The fixture writes a
 * bulb asset and a lamp template, and the tests load, clone, override or destroy lamps made from
 * them. TestLamp logs each of its hooks, so the order of the log lines shows the order in which
 * the engine ran them.
 */
#include "Support/EngineTest.h"

#include "Engine/Scene/Templates.h"

namespace cafe
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;

enum class Glow
{
    Dim,
    Bright
};

// An asset that can be named by path, as "config/bulbs#small", or written out inside a component's
// field.
struct BulbConfig final : Asset
{
    void Describe(Fields& fields) override { DESCRIBE(fields, Watts); }

    int Watts = 0;
};
REGISTER_TYPE(BulbConfig);

// Has one field of each kind the loader must fill: an enum, a colour, an asset, an object, a list
// of objects and another component.
struct TestLamp final : Component
{
    // Only fields named here can be set from JSON; another name, such as "Colour", is an error.
    void Describe(Fields& fields) override { DESCRIBE(fields, Mode, Tint, Bulb, Switch, Others, Spare); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    // The reference is tested first, since a lamp may have no switch. Naming the switch shows
    // whether it can still be read while both are being destroyed.
    void OnDestroy() override { Note(Switch ? "destroy beside " + Switch->Name : "destroy"); }
    void Note(std::string_view hook) const { Log::Info("{} {}", Object().Name, hook); }

    /// Waits, tweens and listens, all under its own lifetime.
    Task<> Flicker()
    {
        // The event is static and outlives the lamp, so the subscription is tied to the component
        // and ends with it.
        OnPowerCut.Subscribe(*this, [this] { Object().Destroy(); });
        co_await Delay(0.1f);
        co_await Tweens::Scale(Object(), 2, 0.1f);
        Note("flickered");
    }

    static inline Event<> OnPowerCut;

    Glow Mode = Glow::Dim;
    Color Tint;
    Ref<BulbConfig> Bulb;
    Ref<SceneObject> Switch;
    std::vector<Ref<SceneObject>> Others;
    Ref<TestLamp> Spare;
};
REGISTER_TYPE(TestLamp);

struct SceneTest : EngineTest
{
    SceneTest()
    {
        WriteAsset("config/bulbs.json", R"({"small": {"type": "BulbConfig", "Watts": 40}})");
        // "Switch" is a name looked up from the lamp itself, so each copy of this template should
        // find its own grandchild.
        WriteAsset("templates/lamp.json", R"({
            "name": "Lamp", "tag": "Floor",
            "components": {"TestLamp": {"Mode": "Bright", "Bulb": "config/bulbs#small", "Switch": "Switch"}},
            "children": [{"name": "Foot", "children": [{"name": "Switch", "position": [0, 1, 0]}]}]})");
    }

    static TestLamp& Lamp(std::string_view name) { return Scenes::FindObject(name)->Get<TestLamp>(); }
};

TEST_F(SceneTest, TemplatesAreOverriddenAndReferencesFindTheNearestName)
{
    const Scene& scene = LoadObjects(R"([
        {"name": "A", "template": "templates/lamp", "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2,
         "components": {"TestLamp": {"Tint": "#ff0000", "Others": "Row/*", "Spare": "templates/lamp"}},
         "overrides": {"Switch": {"position": [0, 0, 1]}}},
        {"name": "B", "template": "templates/lamp",
         "components": {"TestLamp": {"Bulb": {"type": "BulbConfig", "Watts": 60}, "Others": ["A/Switch"]}}},
        {"name": "Row", "children": [{"name": "One"}, {"name": "Two"}]}])");
    const TestLamp& a = Lamp("A");
    const TestLamp& b = Lamp("B");
    EXPECT_EQ(std::tuple(a.Mode, a.Tint, a.Object().Tag), std::tuple(Glow::Bright, Color{1, 0, 0}, "Floor"));
    EXPECT_EQ(std::pair(a.Bulb->Watts, b.Bulb->Watts), std::pair(40, 60));
    // The overridden offset (0, 0, 1) is doubled by the scale and turned by 90 degrees into (2, 0,
    // 0), then added to x 5.
    EXPECT_THAT(a.Switch->Position(), IsNear(Vec3(7, 0, 0), 1e-5f));
    EXPECT_EQ(b.Switch->Path(), "B/Foot/Switch");
    EXPECT_EQ(b.Others.at(0), a.Switch);
    EXPECT_EQ(a.Others.at(1)->Name, "Two");
    // A template belongs to no scene.
    EXPECT_EQ(a.Spare->Object().GetScene(), nullptr);
    // Loads the same scene a second time: the bulb written out inside it has to be the same asset
    // in both copies.
    EXPECT_EQ(Scenes::LoadNow(scene.Key()).Roots().at(1)->Get<TestLamp>().Bulb, b.Bulb)
        << "not one more for every load";
}

TEST_F(SceneTest, ACloneRefersIntoItselfAndEndsWithTheLevel)
{
    const Ref<Scene> level = LoadObjects(R"([{"name": "Wall"},
        {"name": "A", "template": "templates/lamp", "components": {"TestLamp": {"Others": ["Wall"]}}}])");
    // References within the cloned object are redirected to the copy, while those leading out of
    // it, to Wall and to the bulb asset, stay shared.
    const Ref<TestLamp> copy = Clone(Lamp("A"));
    const Ref<TestLamp> lasting = Clone(Templates::Get<TestLamp>("templates/lamp"));
    // Takes this clone out of the level's lifetime; the other one is destroyed when the level is
    // unloaded.
    lasting->Object().KeepAcrossScenes();
    EXPECT_TRUE(copy->Switch->IsInside(copy->Object()));
    EXPECT_EQ(copy->Others, Lamp("A").Others);
    EXPECT_EQ(copy->Bulb, lasting->Bulb);

    Await(Scenes::Unload(level));
    EXPECT_FALSE(level || copy);
    EXPECT_TRUE(lasting);
}

TEST_F(SceneTest, HooksRunInOrderAndWaitForActivation)
{
    // Each hook runs for all lamps before the next hook begins, and all of them before LoadObjects
    // returns. C is inactive and does not even get its create until it is activated, when its
    // three hooks follow at once.
    LoadObjects(
        R"([{"name": "A", "components": {"TestLamp": {}}}, {"name": "B", "components": {"TestLamp": {"Switch": "A"}}},
                    {"name": "C", "active": false, "components": {"TestLamp": {}}}])");
    Log::Info("loaded");
    Lamp("C").Object().SetActive(true);
    Lamp("A").Object().Destroy();
    Lamp("B").Object().Destroy();
    // Destruction is completed by a frame. Both lamps are disabled before either is destroyed, and
    // A can still be named by B although its own destroy hook has run.
    RunFrames(1);
    EXPECT_THAT(Lines(),
                ElementsAre("A create", "B create", "A enable", "B enable", "A start", "B start", "loaded", "C create",
                            "C enable", "C start", "A disable", "B disable", "A destroy", "B destroy beside A"));
}

TEST_F(SceneTest, AComponentsWaitsEndWithIt)
{
    // The power is cut during the delay, which ends at 0.1, then during the tween, which ends at
    // 0.2, and last after both, when the lamp has already flickered.
    for (const auto& [seconds, flickers] : {std::pair(0.05f, 0), {0.15f, 0}, {0.3f, 1}})
    {
        Clone(Templates::Get<TestLamp>("templates/lamp")).Flicker().Detach();
        RunFor(seconds);
        TestLamp::OnPowerCut.Raise();
        // Gives a wait that wrongly survived its lamp the time to finish and be noticed.
        RunFor(1);
        EXPECT_EQ(std::count(Lines().begin(), Lines().end(), "Lamp flickered"), flickers);
        EXPECT_FALSE(TestLamp::OnPowerCut.HasSubscribers());
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseEvenUnderAZeroScale)
{
    SceneObject& tray = SceneObject::Create("Tray");
    SceneObject& cup = SceneObject::Create("Cup");
    tray.SetPosition({1, 2, 3});
    tray.SetRotation(FromEuler({0, 90, 0}));
    tray.SetLocalScale(Vec3(2));
    cup.SetPosition({4, 5, 6});
    // Keeping the world pose under a tray of scale 2 means a local scale of one half for the cup.
    cup.SetParent(&tray);
    EXPECT_THAT(cup.Position(), IsNear(Vec3(4, 5, 6), 1e-5f));
    EXPECT_EQ(cup.WorldScale(), Vec3(1));
    tray.SetPosition({2, 2, 3});
    EXPECT_THAT(cup.Position(), IsNear(Vec3(5, 5, 6), 1e-5f));
    // With a scale of zero no local position leads to the wished world position, and dividing by
    // it would give infinity or NaN.
    tray.SetLocalScale({});
    cup.SetPosition({});
    EXPECT_TRUE(std::isfinite(glm::length(cup.LocalPosition())));
    EXPECT_THAT([&] { tray.SetParent(&cup); }, FailsWith("inside itself"));
}

TEST_F(SceneTest, AMalformedSceneNamesFileObjectAndFieldAndLeavesNothing)
{
    WriteAsset("templates/loop.json", R"({"children": [{"template": "templates/loop"}]})");
    WriteAsset("config/bad.json", R"({"type": "BulbConfig", "Watts": 1.5})");
    // Members put into the object "Bad", each with a part of the message that must come back.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Nonsense": {}})", R"(no type "Nonsense")"},
        {R"("components": {"BulbConfig": {}})", "not a component"},
        {R"("components": {"TestLamp": {"Colour": 1}})", R"(field "Colour": there is no such field)"},
        {R"("components": {"TestLamp": {"Mode": "Loud"}})", R"(field "Mode": "Loud" is not one)"},
        {R"("components": {"TestLamp": {"Tint": "#12"}})", R"(field "Tint")"},
        {R"("components": {"TestLamp": {"Switch": "Nowhere"}})", R"(field "Switch": there is no object)"},
        {R"("components": {"TestLamp": {"Spare": "Foot"}})", "has no TestLamp"},
        {R"("components": {"TestLamp": {"Bulb": "config/none"}})", "no file config/none.json"},
        {R"("components": {"TestLamp": {"Bulb": "config/bad"}})", R"(config/bad.json: field "Watts")"},
        {R"("position": [1, 2])", R"(field "position")"},
        {R"("layer": "Attic")", R"(field "layer")"},
        {R"("template": "templates/loop")", "refers to itself"},
        {R"("template": "templates/lamp", "overrides": {"Shade": {}})", R"(no object "Shade")"},
    };
    for (const auto& [members, message] : cases)
    {
        // The doubled braces are fmt's way of writing a single one. "Good" comes first, so there
        // is already a valid object to take back when "Bad" fails.
        const std::string objects =
            fmt::format(R"([{{"name": "Good", "template": "templates/lamp"}}, {{"name": "Bad", {}}}])", members);
        EXPECT_THAT([&] { LoadObjects(objects); },
                    AllOf(FailsWith("scenes/test"), FailsWith(R"(object "Bad")"), FailsWith(message)));
    }
    EXPECT_THAT([&] { LoadObjects("[{,]"); }, AllOf(FailsWith("scenes/test"), FailsWith("line 1")));
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    // No lamp logged anything, so not even the create hook of "Good" ran before the whole scene
    // was accepted.
    EXPECT_THAT(Lines(), testing::IsEmpty());
}

TEST_F(SceneTest, ScenesLoadByLabelAndAssetsGoWithTheirLastHandle)
{
    // A label lists path prefixes: "Rooms/" covers each scene in that folder, here the one written
    // next.
    WriteAsset("config/labels.json", R"({"Room": ["Rooms/"]})");
    WriteAsset("scenes/Rooms/Attic.json", R"({"objects": [{"name": "Box"}]})");
    const auto rooms = Scenes::WithLabel("Room");
    ASSERT_EQ(rooms.size(), 1u);
    auto load = Scenes::Load(rooms[0]);
    EXPECT_FALSE(load.IsFinished());
    EXPECT_EQ(Await(std::move(load))->Key(), "Rooms/Attic");

    auto handle = Await(Assets::Load<BulbConfig>({"config/bulbs#small"}));
    // This reference does not keep the asset alive. Only the handle does, so releasing it leaves
    // the reference empty.
    const Ref<BulbConfig> bulb = handle.Get();
    EXPECT_EQ(bulb->Watts, 40);
    handle.Release();
    EXPECT_FALSE(bulb);
}

} // namespace
} // namespace cafe
