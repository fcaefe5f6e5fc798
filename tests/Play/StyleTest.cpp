/*
 * Buys styles and edits the cafe's name and colour through their panels, then checks the level and
 * the save. Styles are judged by the textures of shared materials and by which hall objects are
 * active, the name by the sign. Some checks are made again after ComeBackLater, so that what was
 * shown must also have been kept.
 */
#include "Engine/Graphics/MeshRenderer.h"
#include "Game/Core/LevelController/MainGameMode.h"
#include "Game/Core/Props/TextGenerator3D.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Style/CafeNameRecord.h"
#include "Game/Core/Style/CustomizeCafeConfig.h"
#include "Support/ShoppingTest.h"

namespace cafe
{
namespace
{

using testing::Contains;

class CafeStyle : public ShoppingTest
{
protected:
    static CustomizeCafeConfig& Styles() { return Assets::Get<CustomizeCafeConfig>("config/styles"); }
    static const Ref<Texture>& Shown(std::string_view material)
    {
        return Assets::Get<Material>(fmt::format("config/materials/{}", material)).MainTexture;
    }
    static SceneObject& InLevel(std::string_view name)
    {
        return *Running::Get<MainGameMode>().Object().FindBelow(name);
    }
    static TextGenerator3D& Sign() { return InLevel("CafeName").Get<TextGenerator3D>(); }
    static NameData SavedName() { return Running::Get<ISaveService>().Load<NameData>(NameData::Key); }

    // Twenty backspaces are enough to clear the field, since a typed name is cut to 18 characters.
    // Empty text leaves it cleared.
    void Retype(std::string_view field, std::string_view text)
    {
        Tap({field});
        for (int i = 0; i < 20; ++i)
            Do("key backspace");
        if (!text.empty())
            Do(fmt::format("type {}", text));
        Do("key enter");
    }
};

TEST_F(CafeStyle, StylesAreBoughtOnceAndKept)
{
    // Enough for one kitchen and one hall style with 5 left over, so paying twice for either would
    // show in the money.
    StoreMoney(Styles().kitchenDatas[1].Price + Styles().hallDatas[2].Price + 5);
    EnterLevel(1, "");
    Tap({"OpenStyleButton"});
    EXPECT_THAT(Texts(), Contains("Equip").Times(1));
    Tap({"Style_Brick", "HallTab", "Style_Seaside", "Style_Default"});
    EXPECT_TRUE(InLevel("HallStyle1").IsActive());
    // Seaside is already owned, so it goes back on without payment. The tap on Royal, with 5 left,
    // must change nothing.
    Tap({"Style_Seaside", "Style_Royal"});
    EXPECT_THAT(Texts(), Contains("Equip").Times(2));
    Tap({"CloseStyleButton"});
    EXPECT_TRUE(State("joystickActive").AsBool());

    // The hall objects are numbered from one, so HallStyle3 belongs to hallDatas[2].
    const auto expectRestyled = [this] {
        EXPECT_EQ(Money(), 5);
        EXPECT_EQ(Shown("style#kitchen_floor"), Styles().kitchenDatas[1].TextureFloor);
        EXPECT_EQ(Shown("style#kitchen_wall"), Styles().kitchenDatas[1].TextureWall);
        EXPECT_EQ(Shown("style#hall_floor"), Styles().hallDatas[2].TextureFloor);
        EXPECT_EQ(Shown("style#hall_wall"), Styles().hallDatas[2].TextureWall);
        EXPECT_EQ(Shown("tablecloth"), Styles().hallDatas[2].TextureTable);
        EXPECT_FALSE(InLevel("HallStyle1").IsActive());
        EXPECT_TRUE(InLevel("HallStyle3").IsActive());
    };
    expectRestyled();
    ComeBackLater();
    expectRestyled();
}

TEST_F(CafeStyle, EachPanelChangesOnlyWhatWasEditedInIt)
{
    EnterLevel();
    EXPECT_EQ(Sign().Text, "TAMKO CAFE");
    const Color first = Sign().GetColor();

    Tap({"OpenRenameButton", "BlueSwatch"});
    // Picking a swatch alone leaves the sign as it was; the colour changes on confirming.
    EXPECT_EQ(Sign().GetColor(), first);
    Tap({"ConfirmNameButton"});
    const Color blue = Sign().GetColor();
    EXPECT_GT(blue.b, blue.r);
    // A name nobody edited keeps its small letters in the save, though the sign shows capitals.
    EXPECT_EQ(SavedName().name, "Tamko Cafe");
    EXPECT_TRUE(State("joystickActive").AsBool());

    Tap({"OpenStyleButton"});
    Retype("StyleNameField", "Sunny");
    EXPECT_EQ(Sign().Text, "SUNNY");
    EXPECT_EQ(SavedName().color, blue);

    Tap({"CloseStyleButton", "OpenRenameButton", "RedSwatch"});
    Retype("RenameField", "dropped");
    // Closing the panel drops the red and the typed name. Confirming the reopened panel unedited
    // must then save the earlier name and blue.
    Tap({"CloseRenameButton", "OpenRenameButton", "ConfirmNameButton"});
    ComeBackLater();
    EXPECT_EQ(Sign().Text, "SUNNY");
    EXPECT_EQ(Sign().GetColor(), blue);
}

TEST_F(CafeStyle, AnyNameIsStoredAsTypedAndFitsTheSign)
{
    // Typed text and what must be stored: 200 letters are cut to 18, and letters outside ASCII
    // become capitals too. Quotes, braces, a backslash and tags have to survive as plain text.
    const std::pair<std::string, std::string> names[] = {{"", ""},
                                                         {std::string(200, 'w'), std::string(18, 'W')},
                                                         {"кафе ёжик", "КАФЕ ЁЖИК"},
                                                         {R"(no. 5 "{0}"\)", R"(NO. 5 "{0}"\)"},
                                                         {"<size=900%>a<br>", "<SIZE=900%>A<BR>"}};
    EnterLevel();
    for (const auto& [typed, stored] : names)
    {
        SCOPED_TRACE(stored);
        Tap({"OpenRenameButton"});
        Retype("RenameField", typed);
        Tap({"ConfirmNameButton"});
        EXPECT_EQ(SavedName().name, stored);
        EXPECT_EQ(Sign().Text, stored);
        // Letters must stay within 2.1 of the sign's middle on either side, even when the name has
        // the full 18.
        for (const MeshRenderer* letter : Sign().Object().FindAllInChildren<MeshRenderer>())
            EXPECT_LT(std::abs(letter->Object().Position().x - InLevel("Sign").Position().x), 2.1f);

        Tap({"OpenStyleButton"});
        // An empty name shows the prompt in its place.
        EXPECT_THAT(Texts(), Contains(stored.empty() ? "Name your cafe" : stored));
        Tap({"CloseStyleButton"});
    }
}

} // namespace
} // namespace cafe
