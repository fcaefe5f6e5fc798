#pragma once

#include "Game/Screens/ABaseScreen.h"

namespace cafe
{

class ILevelController;
class IMoneyService;
class UpgradePriceConfig;

/// Asks the player to go on to the next level.
class INextLevelScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnAllow() const = 0;
    virtual Stream<> OnDeny() const = 0;
    virtual Stream<> OnReturn() const = 0;
    /// The price is shown only for a level that is not `alreadyOpened`.
    virtual void Configure(ILevelController& levelController, IMoneyService& moneyService, bool alreadyOpened) = 0;
};

class NextLevelScreen final : public ABaseScreen, public virtual INextLevelScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnAllow() const override { return ClicksOf(_allow); }
    Stream<> OnDeny() const override { return ClicksOf(_deny); }
    Stream<> OnReturn() const override { return ClicksOf(_return); }
    void Configure(ILevelController& levelController, IMoneyService& moneyService, bool alreadyOpened) override;

    Task<> Show(bool instantly) override;
    Task<> Hide(bool instantly) override;

private:
    Ref<Button> _allow;
    Ref<Button> _deny;
    Ref<Button> _return;
    Ref<UiRect> _panel;
    Ref<Label> _priceText;
    /// The first goes with the price, and the second with a level that is open.
    Ref<Label> _messegeText;
    Ref<Label> _messegeText2;
    Ref<UpgradePriceConfig> _upgradePriceConfig;
    /// What the second message becomes when no level follows.
    std::string _lastLevelTerm;
};

} // namespace cafe
