#include "Game/UI/Panels/ABaseUIPanel.h"

#include "Engine/Ui/Ui.h"
#include "Game/Core/JoystickInput/CustomJoystick.h"

namespace cafe
{

REGISTER_TYPE(ABaseUIPanel);

void ABaseUIPanel::Describe(Fields& fields)
{
    DESCRIBE(fields, CloseBtn, CanvasGroup, Key, _joysticHideState);
}

void ABaseUIPanel::Init(OpenPanel openPanel)
{
    OnPanelShow = std::move(openPanel);
    OnClose().Subscribe(*this, [this] { Hide(); });
}

void ABaseUIPanel::Show()
{
    CustomJoystick::OnSetActive.Raise(false);
    // A tutorial message may come and go over the open panel, and gives the joystick back as it goes.
    _open.Restart(*this);
    CustomJoystick::OnSetActive.Subscribe(_open, [](bool isActive) {
        if (isActive)
            CustomJoystick::OnSetActive.Raise(false);
    });
    Object().SetActive(true);
    FadeTo(1);
}

void ABaseUIPanel::Hide()
{
    _open.End();
    CustomJoystick::OnSetActive.Raise(_joysticHideState);
    FadeTo(0).OnComplete(*this, [this] { Object().SetActive(false); });
}

Stream<> ABaseUIPanel::OnClose() const
{
    return CloseBtn->OnClick();
}

Tween ABaseUIPanel::FadeTo(float alpha)
{
    constexpr float FadeTime = 0.5f;
    // A fade-out that went on would switch off a reopened panel, with the joystick locked.
    _fade.Kill();
    return _fade = Tweens::Fade(*CanvasGroup, alpha, FadeTime);
}

} // namespace cafe
