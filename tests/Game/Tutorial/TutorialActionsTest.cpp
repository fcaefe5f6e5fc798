/*
 * Switches one cloned object on and off and records, in order, what its tutorial actions and its
 * step report.
 */
#include "Game/Tutorial/Actions/TutorialActions.h"

#include "Engine/Scene/Templates.h"
#include "Game/Tutorial/TutorialSteps.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

using TutorialActionsTest = EngineTest;

TEST_F(TutorialActionsTest, SwitchingAnObjectReportsItsActionsAndCompletesItsStepEveryTime)
{
    // The template is inactive, so nothing is reported before the handlers are in place.
    WriteAsset("templates/switch.json", R"({"name": "Switch", "active": false, "components": {
        "EnableAction": {"_actionName": "On"}, "DisableAction": {"_actionName": "Off"}, "TutorialOnEnable": {}}})");
    SceneObject& object = Clone(Templates::Get<EnableAction>("templates/switch")).Object();
    std::vector<std::string> heard;
    TutorialBaseAction::OnCompleted.Subscribe(object, [&](const std::string& name) { heard.push_back(name); });
    object.Get<TutorialOnEnable>().OnCompleted.Subscribe(object, [&] { heard.emplace_back("Step"); });

    for (const bool active : {true, false, true})
        object.SetActive(active);
    // Switching on gives On and then Step, switching off just Off, and the step completes again
    // the second time.
    EXPECT_THAT(heard, testing::ElementsAre("On", "Step", "Off", "On", "Step"));
    object.Destroy();
}

} // namespace
} // namespace cafe
