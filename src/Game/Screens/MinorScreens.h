/*
 * Declares the screens that need little more than buttons and labels. Each turns clicks on its
 * buttons into the streams of its interface, and leaves the reaction to whoever subscribes. The
 * button references are filled from the fields listed in `Describe`, which is why a stream makes
 * sense only after loading.
 */
#pragma once

#include "Game/Screens/ABaseScreen.h"
#include "Game/Screens/MenuScreens.h"

namespace cafe
{

class LoadingScreen final : public ABaseScreen, public virtual ILoadingScreen
{
public:
    void Describe(Fields& fields) override;

    void SetProgress(float progress) override;
    Task<> Show(bool instantly) override;

private:
    Ref<Slider> _slider;
    // Kept so that a new target or a new showing can stop the movement in progress.
    Tween _filling;
};

class WinScreen final : public ABaseScreen, public virtual IWinScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnNextLevelRequested() const override { return ClicksOf(_nextLevelButton); }
    // The setters only store their value and touch no label, so they may be called in any order
    // before `Show`.
    void SetCurrentCurrency(int value) override { _currentMoney = value; }
    void SetReward(int value) override { _reward = value; }
    void SetLevel(int value) override { _level = value; }
    Task<> Show(bool instantly) override;

private:
    Ref<Label> _currentMoneyIndicator;
    Ref<Label> _rewardIndicator;
    Ref<Label> _levelIndicator;
    Ref<Button> _nextLevelButton;
    // A value that was never set is shown from its initial 0.
    int _currentMoney = 0;
    int _reward = 0;
    int _level = 0;
};

class LoseScreen final : public ABaseScreen, public virtual ILoseScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnRetryRequested() const override { return ClicksOf(_retryButton); }

private:
    Ref<Button> _retryButton;
};

class ShopScreen final : public ABaseScreen, public virtual IShopScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnBackRequested() const override { return ClicksOf(_backButton); }

private:
    Ref<Button> _backButton;
};

class SecondGameModeScreen final : public ABaseScreen, public virtual ISecondGameModeScreen
{
public:
    void Describe(Fields& fields) override;

    Stream<> OnBackRequested() const override { return ClicksOf(_backToMenuButton); }

private:
    Ref<Button> _backToMenuButton;
};

} // namespace cafe
