#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Triggers/ZoneWatch.h"

namespace cafe
{

class CoinPayment;
class IAppStateService;
class IJoystick;
class ILevelController;
class IMoneyService;
class ISaveService;
class IUiScreenService;
class MainHeroView;
class NextLevelTrigger;
class ScreenVisit;

/// Takes the gate's price from a hero who stands in it, and then offers the next level. The hero owns it.
class NextLevelController final : public Owner
{
public:
    /// The level is about to be left, for the next one or for the menu: controllers dispose of their actors.
    static inline Event<> OnNextLevel;

    NextLevelController(ILevelController& levelController, MainHeroView& heroView, IUiScreenService& uiScreenService,
                        IJoystick& joystick, IMoneyService& moneyService, ISaveService& saveService,
                        IAppStateService& appStateService);
    ~NextLevelController() override;

private:
    void TryEnter();
    void Seller(Ref<NextLevelTrigger> gate);
    void OpenNextLevel();
    Task<> Opener();
    void Allow();
    int CurrentLevel() const;

    ILevelController& _levelController;
    IUiScreenService& _uiScreenService;
    IMoneyService& _moneyService;
    ISaveService& _saveService;
    IAppStateService& _appStateService;
    Owned<ZoneWatch<NextLevelTrigger>> _gate;
    Owned<CoinPayment> _payment;
    Owned<ScreenVisit> _screenVisit;
    /// Lasts until the first answer.
    Lifetime _offer;
};

} // namespace cafe
