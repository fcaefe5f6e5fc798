/*
 * Checks two props at the cafe's entrance: a door that reacts to actors standing in it, and a sign
 * that builds the cafe's name from letter objects. Both are driven as in play, the door by moving
 * actors and the sign by raising its name event, and the results are read from the scene.
 */
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Game/Core/Cafe/HallTest.h"
#include "Game/Core/Props/TextGenerator3D.h"

namespace cafe
{

namespace
{

using EntranceTest = HallTest;

TEST_F(EntranceTest, TheDoorIsOpenWhileAnyActorIsInIt)
{
    // The absolute angle is taken, so it does not matter to which side the door swings.
    const auto swing = [] { return std::abs(ToEuler(At("RightDoor").LocalRotation()).y); };
    // The clone stays in the doorway while the hero comes and goes. A door that closed on any exit
    // would fail here.
    SceneObject& visitor = Hero().Object().Clone();
    visitor.SetPosition(At("Door").Position());
    StandAt(At("Door"), 0.5f);
    StandAside(0.5f);
    EXPECT_NEAR(swing(), 90, 0.1);

    // The visitor is destroyed instead of walking out, and the door must still notice that it is
    // empty.
    visitor.Destroy();
    RunFor(0.5f);
    EXPECT_NEAR(swing(), 0, 0.1);
}

TEST_F(EntranceTest, TheSignBreaksLongNamesAndSkipsWhatItCannotSpell)
{
    const Color red{1, 0, 0};
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"TAMKO CAFE", {"tamkocafe"}}, {"CHOCOLATE BAR", {"chocolate", "bar"}}, {"A1 ЁЖ b!Z", {"az"}}, {"", {""}}};
    for (const auto& [name, expected] : cases)
    {
        // Another name and colour come first, so letters left over from it would show up in the
        // lines read below.
        TextGenerator3D::OnCafeNameChanget.Raise("OLD", {});
        TextGenerator3D::OnCafeNameChanget.Raise(name, red);
        RunFrames(1);

        std::vector<std::string> lines;
        for (const auto& line : At("CafeName").Children())
        {
            std::string& spelled = lines.emplace_back();
            for (const auto& letter : line->Children())
            {
                spelled += letter->Name;
                EXPECT_EQ(letter->Get<MeshRenderer>().Material->Color, red);
            }
            // An empty line has no front or back letter to measure, so it is left out of the
            // centring check.
            if (!spelled.empty())
            {
                const float middle =
                    (line->Children().front()->Position().x + line->Children().back()->Position().x) / 2;
                EXPECT_NEAR(middle, At("Sign").Position().x, 0.15f);
            }
        }
        EXPECT_EQ(lines, expected);
    }
}

} // namespace

} // namespace cafe
