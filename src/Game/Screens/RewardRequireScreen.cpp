#include "Game/Screens/RewardRequireScreen.h"

namespace cafe
{

REGISTER_TYPE(RewardRequireScreen);

namespace
{

constexpr float SlideTime = 0.5f;
// In heights of the screen.
constexpr Vec2 Middle{0, 0};
constexpr Vec2 Below{0, -3};
constexpr Vec2 Aside{-2, 0};

Tween SlideTo(UiRect& panel, Vec2 screenHeights)
{
    // A small screen has fewer pixels than its canvas has units, too few to take a panel out of sight.
    const float height = std::max(static_cast<float>(Engine::Current().ScreenSize.Value().y),
                                  panel.Object().Parent()->Get<UiRect>().Height());
    return Tweens::AnchoredMove(panel, screenHeights * height, SlideTime).SetEase(Ease::OutBack);
}

} // namespace

void RewardRequireScreen::Describe(Fields& fields)
{
    ABaseScreen::Describe(fields);
    DESCRIBE(fields, _allow, _deny, _return, _returnError, _panel, _panelError, _messageText, _labelText);
}

Task<> RewardRequireScreen::Show(bool instantly)
{
    SlidePanel(Middle);
    co_await ABaseScreen::Show(instantly);
    AllowAnswer(true);
    for (const Stream<>& answer : {OnAllow(), OnDeny()})
        answer.Subscribe(*this, [this] { AllowAnswer(false); });
}

Task<> RewardRequireScreen::Hide(bool instantly)
{
    SlidePanel(Below);
    return ABaseScreen::Hide(instantly);
}

void RewardRequireScreen::ConfigureScreen(std::string_view message, std::string_view label)
{
    _messageText->SetText(message);
    _labelText->SetText(label);
}

void RewardRequireScreen::ShowError()
{
    _panelError->Object().SetActive(true);
    SlideTo(*_panelError, Middle);
    SlidePanel(Aside);
}

void RewardRequireScreen::SlidePanel(Vec2 screenHeights)
{
    _slide.Kill();
    _slide = SlideTo(*_panel, screenHeights);
}

void RewardRequireScreen::AllowAnswer(bool allowed)
{
    _allow->SetInteractable(allowed);
    _deny->SetInteractable(allowed);
}

} // namespace cafe
