/*
 * Checks where the interface places rectangles: by anchors, in rows, columns and grids, and around
 * text. Each test loads a small scene from JSON under one canvas and compares screen edges worked
 * out by hand. No frames are run between a change and the check except for the tween, so a change
 * has to show as soon as a rectangle is asked for. Vertical positions count upwards from the
 * bottom of the screen.
 */
#include "Engine/Scene/Templates.h"
#include "Engine/Ui/Ui.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

class LayoutTest : public EngineTest
{
protected:
    /// On a screen of 540 by 960 pixels.
    void Load(std::string_view children, std::string_view space = "Pixels")
    {
        // The old scene has to be gone first, since tests use names such as "A" again and objects
        // are looked up by name.
        if (_scene)
            Await(Scenes::Unload(_scene));
        _scene = LoadObjects(
            fmt::format(R"([{{"components": {{"Canvas": {{"Space": "{}"}}}}, "children": [{}]}}])", space, children));
    }

    static UiRect& RectOf(std::string_view name) { return Scenes::FindObject(name)->Get<UiRect>(); }

    // Left, bottom, right and top in whole pixels, so that small rounding errors do not matter.
    static Vec4 Edges(std::string_view name)
    {
        const Rect area = RectOf(name).ScreenArea();
        return glm::round(Vec4(area.min, area.max));
    }

    Ref<Scene> _scene;
};

// A macro rather than a function, so that a failure is reported at the line of the test.
#define EXPECT_EDGES(name, ...)                                                                                        \
    EXPECT_THAT((std::array{Edges(name).x, Edges(name).y, Edges(name).z, Edges(name).w}),                              \
                testing::ElementsAre(__VA_ARGS__))

TEST_F(LayoutTest, AnchorsAndAspectsPlaceARectangle)
{
    const std::vector<std::pair<std::string, Vec4>> cases{
        {R"("UiRect": {"Size": [100, 60]})", {220, 450, 320, 510}},
        {R"("UiRect": {"Anchor": "TopRight", "Position": [-10, -20], "Size": 100})", {430, 840, 530, 940}},
        {R"("UiRect": {"Anchor": "Fill", "Margin": [1, 2, 3, 4]})", {1, 2, 537, 956}},
        {R"("UiRect": {"Anchor": "FillBottom", "Size": [-40, 100], "Pivot": 0.5})", {20, -50, 520, 50}},
        {R"("UiRect": {}, "AspectFitter": {"Ratio": 2})", {0, 345, 540, 615}},
        {R"("UiRect": {}, "AspectFitter": {"Mode": "CoverParent"})", {-210, 0, 750, 960}},
    };
    // In the fourth case the width is 540 - 40 = 500, and the pivot puts half of the height below
    // the screen. A ratio of 2 fits 540 by 270 into the screen, in the middle at 345 to 615. The
    // cover case takes the height of 960 for a square, which sticks out by 210 on both sides.
    for (const auto& [components, edges] : cases)
    {
        SCOPED_TRACE(components);
        Load(R"({"children": [{"name": "A", "components": {)" + components + "}}]}");
        EXPECT_EDGES("A", edges.x, edges.y, edges.z, edges.w);
    }
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleWhichKeepsToItsAnchor)
{
    Load(R"({"name": "A", "components": {"UiRect": {"Anchor": "TopRight", "Size": 100}}})", "Screen");
    RectOf("A").Object().SetPosition({500, 900, 0});
    // The corner is at 540, 960, so the object lies 40 and 60 pixels from it, which is 80 and 120
    // units at two units to the pixel. On the wider screen the same distance gives 1240, 900, and
    // the size of 100 units is 50 pixels.
    EXPECT_EQ(RectOf("A").AnchoredPosition(), Vec2(-80, -120));
    Engine::Current().ScreenSize.Set({1280, 960});
    EXPECT_EDGES("A", 1190, 850, 1240, 900);

    Tweens::AnchoredMove(RectOf("A"), {0, -10}, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(RectOf("A").AnchoredPosition(), Vec2(0, -10));
    EXPECT_THAT(RectOf("A").Object().Position(), IsNear(Vec3(1280, 955, 0), 0.01f));
}

TEST_F(LayoutTest, AnInactivePanelKnowsItsSize)
{
    Load(R"({"name": "A", "active": false, "components": {"UiRect": {"Anchor": "Fill", "Margin": 20}}})");
    // The margin of 20 is taken off both sides: 540 - 40 and 960 - 40.
    EXPECT_EQ(RectOf("A").Size(), Vec2(500, 920));
}

TEST_F(LayoutTest, AColumnOfRowsFollowsItsChildren)
{
    Load(R"({"name": "Column", "components": {"UiRect": {"Anchor": "FillTop"}, "ContentFitter": {"Height": true},
                                              "ColumnLayout": {"Spacing": 10, "Padding": 20, "Stretch": true}},
             "children": [
               {"name": "Head", "components": {"UiRect": {"Size": 50}}},
               {"name": "Row", "components": {"UiRect": {"Size": 100}, "RowLayout": {"Spacing": 10, "Align": "Top"}},
                "children": [{"name": "Fixed", "components": {"UiRect": {"Size": 40}}},
                             {"name": "Rest", "components": {"UiRect": {"Size": [0, 60], "Grow": 1}}}]}]})");
    // The height is 20 + 50 + 10 + 100 + 20 = 200, down from 960. In the row, "Rest" begins at 20
    // + 40 + 10 = 70 and grows to the padding at 520.
    EXPECT_EDGES("Column", 0, 760, 540, 960);
    EXPECT_EDGES("Fixed", 20, 840, 60, 880);
    EXPECT_EDGES("Rest", 70, 820, 520, 880);

    // An inactive child takes no room and no spacing, so the row moves up by 60.
    RectOf("Head").Object().SetActive(false);
    EXPECT_EDGES("Row", 20, 840, 520, 940);
    RectOf("Fixed").Object().SetParent(&RectOf("Column").Object());
    // Under its new parent it is stretched to the width of the column and comes last: 840 - 10 =
    // 830 is its top.
    EXPECT_EDGES("Fixed", 20, 790, 520, 830);
}

TEST_F(LayoutTest, AGridWrapsClonesIntoRows)
{
    Load(R"({"name": "Grid", "components": {"UiRect": {"Anchor": "FillTop"}, "ContentFitter": {"Height": true},
                                            "GridLayout": {"Cell": [200, 100], "Spacing": 20}}})");
    for (const char* name : {"A", "B", "C"})
        Templates::Get("templates/ui/card").Clone(&RectOf("Grid").Object()).Name = name;
    // Two cells and a gap take 420 of 540, and a third does not fit. Two rows make 100 + 20 + 100
    // = 220. The 120 left over are split, so the rows begin at 60; C starts below A and is not
    // centred by itself.
    EXPECT_EDGES("Grid", 0, 740, 540, 960);
    EXPECT_EDGES("B", 280, 860, 480, 960);
    EXPECT_EDGES("C", 60, 740, 260, 840);
}

TEST_F(LayoutTest, ALabelGrowsWrapsAndShrinks)
{
    Load(R"({"name": "A", "components": {"UiRect": {}, "Label": {"Text": "Juice", "FontSize": 50},
                                         "ContentFitter": {"Width": true, "Height": true, "MaxWidth": 200}}})");
    auto& label = RectOf("A").Object().Get<Label>();
    const Vec2 word = RectOf("A").Size();
    EXPECT_GT(word.x, 100);

    label.SetText("<color=#ff0000>Juice</color> Juice<br><size=50%>Juice</size>");
    EXPECT_EQ(label.PlainText(), "Juice Juice\nJuice");
    EXPECT_NEAR(RectOf("A").Width(), word.x, 0.01f);
    // The second word passes the limit of 200 and wraps, and the last line is half as high: 1 + 1
    // + 0.5. The plain text has only the break that was written, not the one from wrapping.
    EXPECT_NEAR(RectOf("A").Height(), word.y * 2.5f, 0.01f);

    label.SetText("Достопримечат.");
    EXPECT_LT(RectOf("A").Height(), word.y) << "a long word shrinks rather than splits";
    EXPECT_TRUE(label.Fits());
    // Without wrapping the text is not shrunk to the limit either, so it no longer fits.
    label.Wrap = false;
    label.SetText(std::string(40, 'W'));
    EXPECT_FALSE(label.Fits());

    label.SetText("1 < 2 <color=#no> </size>>");
    // A tag with an unreadable colour stays as text, while a closing tag without a partner is
    // dropped.
    EXPECT_EQ(label.PlainText(), "1 < 2 <color=#no> >");
}

TEST_F(LayoutTest, EverySharedTemplateLoads)
{
    const auto files = Assets::List("templates/ui", ".json");
    // With an empty list the loop would pass without loading anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
        EXPECT_NO_THROW(Templates::Get(file.substr(0, file.rfind('.')))) << file;
}

} // namespace
} // namespace cafe
