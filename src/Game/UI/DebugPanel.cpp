/*
 * Turns the buttons of a debug overlay into requests to the rest of the game. `OnCreate` ties each
 * button to a method; those for staff, money, reward and orientation raise events for other code,
 * while the speed buttons set the time scale directly. While the panel is enabled, its readout is
 * rewritten every frame from the frame time and the last staff count handed to `UpdateStaffCount`.
 */
#include "Game/UI/DebugPanel.h"

#include "Engine/Services/ScreenOrientation.h"
#include "Engine/Ui/Ui.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/RewardSystem/RewardController.h"

#include <charconv>

namespace cafe
{
namespace
{
constexpr float SlideTime = 0.5f;
}

REGISTER_TYPE(DebugPanel);

void DebugPanel::Describe(Fields& fields)
{
    DESCRIBE(fields, _FPS, _inputMoney, _openDebug, _panelTransform, _portrait, _landscape, _05, _1, _5, _10, _20);
    DESCRIBE(fields, _addWaiter, _addSlowWaiter, _addHelper, _addHater, _addSecurity, _addMoney, _disposeActors,
             _forceReward);
}

void DebugPanel::OnCreate()
{
    // The method and its fixed arguments are captured by value because the click comes long after
    // `wire` has returned. One helper thus serves both plain buttons and those that carry a value,
    // such as a speed.
    const auto wire = [this](const Ref<Button>& button, auto operation, auto... arguments) {
        button->OnClick().Subscribe(*this, [=, this] { (this->*operation)(arguments...); });
    };
    wire(_openDebug, &DebugPanel::OpenClosPanel);
    wire(_addWaiter, &DebugPanel::ForceWaiterReward);
    wire(_addSlowWaiter, &DebugPanel::ForceSlowWaiter);
    wire(_addHelper, &DebugPanel::ForceHelper);
    wire(_addHater, &DebugPanel::ForseHater);
    wire(_addSecurity, &DebugPanel::ForceSecurity);
    wire(_disposeActors, &DebugPanel::ForceDispose);
    wire(_addMoney, &DebugPanel::ForceMoney);
    wire(_forceReward, &DebugPanel::ForceReward);
    wire(_portrait, &DebugPanel::SetAspect, true);
    wire(_landscape, &DebugPanel::SetAspect, false);
    wire(_05, &DebugPanel::SetTime, 0.5f);
    wire(_1, &DebugPanel::SetTime, 1.0f);
    wire(_5, &DebugPanel::SetTime, 5.0f);
    wire(_10, &DebugPanel::SetTime, 10.0f);
    wire(_20, &DebugPanel::SetTime, 20.0f);
}

void DebugPanel::OnEnable()
{
    EveryFrame().Subscribe(WhileEnabled(), [this] { ShowReadout(); });
}

void DebugPanel::OnStart()
{
    Object().SetActive(false);
}

void DebugPanel::ShowReadout()
{
    // A sixtieth of a second is stored a little too long, which must not read as 59.
    constexpr float Rounding = 0.001f;
    // Real time keeps the speed buttons, which scale game time, from distorting the rate.
    const float frameTime = Time::Delta(Clock::Real);
    // The cast drops the fraction, so a frame of 0.03 s gives 33.33 and reads as 33. A frame time
    // of zero reads as 0 instead of being divided by.
    const int rate = frameTime > 0 ? static_cast<int>(1 / frameTime + Rounding) : 0;
    _FPS->SetText(fmt::format("FPS: {} \n StaffCount: {}", rate, StaffCount));
}

void DebugPanel::UpdateStaffCount(const IStaffAIController& controller)
{
    StaffCount = controller.UnitCount();
}

void DebugPanel::OpenClosPanel()
{
    _showDebug = !_showDebug;
    // The flag has already been flipped, so this is the target of the new state: x is 0 when open
    // and minus the panel's own width when shut, which is -300 for a panel 300 wide.
    Tweens::AnchoredMove(*_panelTransform, {_showDebug ? 0 : -_panelTransform->Size().x, 0}, SlideTime);
}

void DebugPanel::SetTime(float scale)
{
    Time::SetScale(scale);
}

void DebugPanel::SetAspect(bool isPortrait)
{
    ScreenOrientation::Get().OnRequested.Raise(isPortrait ? Orientation::Portrait : Orientation::Landscape);
}

void DebugPanel::ForceWaiterReward()
{
    StaffAIControllerView::OnWaiterHaired.Raise();
}

void DebugPanel::ForceSlowWaiter()
{
    StaffAIControllerView::OnBuySlowWaiter.Raise();
}

void DebugPanel::ForceHelper()
{
    StaffAIControllerView::OnHelperHaired.Raise();
}

void DebugPanel::ForseHater()
{
    StaffAIControllerView::OnHaterHaired.Raise();
}

void DebugPanel::ForceSecurity()
{
    StaffAIControllerView::OnSecurityHaired.Raise();
}

void DebugPanel::ForceDispose()
{
    StaffAIControllerView::OnForceDispose.Raise();
}

void DebugPanel::ForceMoney()
{
    const std::string& text = _inputMoney->Text();
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // `from_chars` stops at the first character it cannot use, so the end is checked too: "12a"
    // parses as 12 but is refused. Empty text or a number too large for an `int` sets the error,
    // while "-5" passes and is raised as a negative amount.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    RewardController::OnForceMoney.Raise(amount);
}

void DebugPanel::ForceReward()
{
    Ref<SceneObject> hero;
    // The event works as a query: `hero` starts empty and relies on a listener to fill it in
    // during the call, before the reward is raised with it.
    MainHeroView::OnGetPlayerTransform.Raise(hero);
    RewardController::OnForceReward.Raise(hero);
}

} // namespace cafe
