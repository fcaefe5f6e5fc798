/*
 * Drives the game through text commands and checks what comes back. Do carries a command out and
 * ErrorOf gives the message of a refused one. The tests then read shared engine state, such as the
 * frame count, the held touches and the subscribed events, to see that a command had its full
 * effect or none.
 */
#include "Engine/Scene/Templates.h"
#include "Engine/Services/Network.h"
#include "Engine/Ui/Ui.h"
#include "Support/PlayTest.h"

namespace cafe
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using DriverTest = PlayTest;

TEST_F(DriverTest, ABadCommandIsAnsweredAndDoesNothing)
{
    // The fragments differ by cause: an unknown command, a missing, malformed, out-of-range or
    // surplus argument, or a state that forbids it.
    const std::pair<const char*, const char*> cases[]{
        {"dance", "no command"},       {"wait", "missing"},         {"wait soon", "not a number"},
        {"wait nan", "not a number"},  {"wait -1", "from 0"},       {"wait 1e30", "from 0"},
        {"wait 1 2", "too much"},      {"touch down 1", "missing"}, {"touch poke 1 1", "none of"},
        {"touch up 1 1 -1", "finger"}, {"focus maybe", "neither"},  {"tap Nothing", "No control"},
        {"shot a.png", "--render"},    {"quit now", "too much"}};
    for (const auto& [command, error] : cases)
        EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
    // A refused wait must not let even one frame pass.
    EXPECT_EQ(Time::Frame(), 0);

    // Stray blanks and a carriage return are ignored. Half a second makes 30 frames, so a frame is
    // 1/60 s.
    Do("  wait 0.5 \r");
    EXPECT_EQ(Time::Frame(), 30);
}

TEST_F(DriverTest, SignalsReachTheGame)
{
    std::vector<std::string> heard;
    Engine::Current().OnFocus.Subscribe(*this, [&](bool focused) { heard.emplace_back(focused ? "on" : "off"); });
    Engine::Current().OnQuit.Subscribe(*this, [&] { heard.emplace_back("quit"); });
    for (const char* command : {"focus off", "focus on", "network off", "quit"})
        Do(command);
    // Switching the network off raises neither event, hence three entries for four commands.
    EXPECT_THAT(heard, ElementsAre("off", "on", "quit"));
    EXPECT_FALSE(Network::IsReachable());
    EXPECT_THAT(ErrorOf("wait 1"), HasSubstr("quit"));
}

TEST_F(DriverTest, ATapPressesOnlyWhatAFingerCouldReachAndLeavesAHeldFingerDown)
{
    Scene& scene = LoadObjects(R"([{"template": "templates/ui/screen", "children": [
        {"name": "Buy now", "template": "templates/ui/button"},
        {"name": "Veil", "template": "templates/ui/dimmer"}]}])");
    int clicks = 0;
    scene.Find<Button>()->OnClick().Subscribe(*this, [&] { ++clicks; });
    RunFrames(1);
    // The later sibling lies over the button, so the tap is refused and the message names what is
    // in the way.
    EXPECT_THAT(ErrorOf("tap Buy now"), HasSubstr("Veil"));
    EXPECT_THAT(Controls(), testing::IsEmpty());

    Scenes::FindObject("Veil")->SetActive(false);
    // This finger stays down through the tap, which must therefore use another one. It is the
    // single touch still counted at the end.
    Do("touch down 5 5");
    EXPECT_THAT(Controls(), ElementsAre("Buy now"));
    Do("tap Buy now");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::Get().Touches().size(), 1);
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfForASeedAndLetsGoAtTheEnd)
{
    const auto touchesOf = [this](std::uint64_t seed) {
        Restart(seed);
        Templates::Get("templates/every_control").Clone();
        std::vector<float> trail;
        std::size_t mostFingers = 0;
        // Declared after the locals that the handler captures, so it is destroyed before them.
        Lifetime watching;
        Input::Get().OnFingerDown.Subscribe(watching, [&](const Touch& touch) {
            trail.push_back(touch.position.x);
            mostFingers = std::max(mostFingers, Input::Get().Touches().size());
        });
        Do("monkey 10");
        EXPECT_EQ(mostFingers, 2);
        // The command must lift its fingers itself, as nothing else here does.
        EXPECT_TRUE(Input::Get().Touches().empty());
        return trail;
    };
    const std::vector<float> first = touchesOf(1);
    EXPECT_EQ(touchesOf(1), first);
    EXPECT_NE(touchesOf(2), first);
}

} // namespace
} // namespace cafe
