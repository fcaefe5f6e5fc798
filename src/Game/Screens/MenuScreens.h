#pragma once

#include "Game/Screens/IUiScreen.h"

namespace cafe
{

// What the application states know of the screens outside the cafe. A stream may be asked for only after `Initialize`.

class IHomeScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnLevelScreenRequested() const = 0;
    virtual Stream<> OnAuthenticationRequested() const = 0;
    virtual Stream<> OnCompanyGamesRequested() const = 0;
    virtual Stream<> OnSettingsRequested() const = 0;
};

class IAuthenticationScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnAuthenticationRequested() const = 0;
    virtual Stream<> OnCloseRequested() const = 0;
};

class ISettingsScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnBackRequested() const = 0;
    virtual Stream<> OnApplyRequested() const = 0;
};

class ILevelsScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnBackRequested() const = 0;
    /// The roadmap and the number of the open level that was tapped.
    virtual Stream<std::string, int> OnSelectLevel() const = 0;
};

class ILoadingScreen : public virtual IUiScreen
{
public:
    virtual void SetProgress(float progress) = 0;
};

/// The values are shown from the next `Show` on.
class IWinScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnNextLevelRequested() const = 0;
    virtual void SetCurrentCurrency(int value) = 0;
    virtual void SetReward(int value) = 0;
    virtual void SetLevel(int value) = 0;
};

class ILoseScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnRetryRequested() const = 0;
};

class IShopScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnBackRequested() const = 0;
};

class ISecondGameModeScreen : public virtual IUiScreen
{
public:
    virtual Stream<> OnBackRequested() const = 0;
};

} // namespace cafe
