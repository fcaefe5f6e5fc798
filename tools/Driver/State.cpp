/*
 * Answers `state` with the driver's state. ReportEngine is registered as a contributor to it, for
 * the clock, the screen, the object count and the faults.
 */
#include "Driver/Driver.h"

#include "Engine/Ui/EventSystem.h"

namespace cafe
{
namespace
{

// The texts are listed whole, while a visible control that cannot be tapped is left out.
void ReportEngine(Json& state)
{
    Json::Array controls;
    for (const Ui::VisibleControl& control : Ui::VisibleControls())
    {
        if (control.CanBeTapped())
            controls.emplace_back(control.name);
    }
    const std::vector<std::string> texts = Ui::VisibleTexts();

    state["timeScale"] = Time::Scale();
    state["controls"] = std::move(controls);
    state["texts"] = Json::Array(texts.begin(), texts.end());
    state["objects"] = Scenes::ObjectCount();
    state["faults"] = Engine::Current().GetLog().FaultCount();
}

void StateCommand(Driver& driver, Arguments& arguments, Json& answer)
{
    arguments.End();
    Json state = driver.State();
    // Moved over one by one, so what the answer already holds under other names stays.
    for (auto& [name, value] : state.Members())
        answer[name] = std::move(value);
}

} // namespace

REGISTER_STATE(ReportEngine);
REGISTER_COMMAND("state", StateCommand);

} // namespace cafe
