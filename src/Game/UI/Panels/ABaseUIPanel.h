#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class Button;
class CanvasGroup;

/// A side panel of the main in-game screen, which opens over the running level.
class IUIPanel : public virtual Interface
{
public:
    /// Opens a panel of the same screen by its key.
    using OpenPanel = std::function<void(std::string_view key)>;

    virtual void Init(OpenPanel openPanel) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Stream<> OnClose() const = 0;
};

/// Fades in and out, and keeps the joystick locked in between.
class ABaseUIPanel : public Component, public virtual IUIPanel
{
public:
    void Describe(Fields& fields) override;

    void Init(OpenPanel openPanel) override;
    void Show() final;
    void Hide() final;
    Stream<> OnClose() const final;

    Ref<Button> CloseBtn;
    Ref<cafe::CanvasGroup> CanvasGroup;
    std::string Key;
    OpenPanel OnPanelShow;

private:
    Tween FadeTo(float alpha);

    /// The state in which it leaves the joystick.
    bool _joysticHideState = false;
    Tween _fade;
    /// From `Show` until `Hide`.
    Lifetime _open;
};

} // namespace cafe
