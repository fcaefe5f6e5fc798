#pragma once

#include "Game/Screens/ABaseScreen.h"

namespace cafe
{

/// Asks whether the player will watch an advert for a bonus.
class IRewardRequireScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnAllow() const = 0;
    virtual Stream<> OnDeny() const = 0;
    virtual Stream<> OnReturn() const = 0;
    /// The button of the error panel.
    virtual Stream<> OnError() const = 0;

    /// Both are translated already.
    virtual void ConfigureScreen(std::string_view message, std::string_view label) = 0;
    /// Pushes the offer aside for the panel that says that there is no advert to show.
    virtual void ShowError() = 0;
};

class RewardRequireScreen final : public ABaseScreen, public virtual IRewardRequireScreen
{
public:
    void Describe(Fields& fields) override;
    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

    Stream<> OnAllow() const override { return ClicksOf(_allow); }
    Stream<> OnDeny() const override { return ClicksOf(_deny); }
    Stream<> OnReturn() const override { return ClicksOf(_return); }
    Stream<> OnError() const override { return ClicksOf(_returnError); }

    void ConfigureScreen(std::string_view message, std::string_view label) override;
    void ShowError() override;

private:
    void AllowAnswer(bool allowed);

    Ref<Button> _allow;
    Ref<Button> _deny;
    Ref<Button> _return;
    Ref<Button> _returnError;
    Ref<UiRect> _panel;
    Ref<UiRect> _panelError;
    Ref<Label> _messageText;
    Ref<Label> _labelText;
};

} // namespace cafe
