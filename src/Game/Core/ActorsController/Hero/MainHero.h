#pragma once

#include "Game/Core/ActorsController/Hero/IMainHero.h"

namespace cafe
{

class IAdvertisementService;
class IAppStateService;
class IInterstitialAdsController;
class IJoystick;
class ILevelController;
class IMoneyService;
class IRewardController;
class ISaveService;
class IUiScreenService;
class MainGameMode;
class ProductAcceptTrigger;
class ProductCollectTrigger;
class TrayForProducts;

/// The player's character: steered by the joystick, it takes products in collect zones and hands them over in accept
/// zones. One for each level, made by the level scope.
class MainHero final : public ABaseActor, public virtual IMainHero
{
public:
    MainHero(MainHeroView& view, IJoystick& joystick, MainGameMode& gameMode, IRewardController& rewardController,
             ISaveService& saveService, ILevelController& levelController, IMoneyService& moneyService,
             IAppStateService& appStateService, IAdvertisementService& advertisementService,
             IInterstitialAdsController& interstitialAdsController);

    void Init(IActorView& view) override;
    MainHeroView& GetMainHeroView() const override { return *_view; }
    void SaveCurrentLevel(int level);

private:
    void LoadLevel();
    void BuildControllers();
    void Observe();
    template <class Controller, class... Arguments> void AddController(Arguments&&... arguments);

    void HearMoney(int money);
    void Steer();
    void Stand();
    std::string_view SoundMovement();
    Task<> Collect(Ref<ProductCollectTrigger> zone);
    void ReportToTutorial() const;
    Task<> HandOver(Ref<ProductAcceptTrigger> zone);

    Ref<MainHeroView> _view;
    IJoystick& _joystick;
    IRewardController& _rewardController;
    IUiScreenService& _uiScreenService;
    ISaveService& _saveService;
    ILevelController& _levelController;
    IMoneyService& _moneyService;
    IAppStateService& _appStateService;
    IAdvertisementService& _advertisementService;
    IInterstitialAdsController& _interstitialAdsController;

    Owned<TrayForProducts> _trayForProducts;
    /// Those that act when the hero walks into their kind of zone, and the search for reward spots.
    std::vector<Owned<Owner>> _controllers;

    /// A take, or a hand-over, is running or cooling down.
    bool _isDelayed = false;
    bool _isRemoveProcess = false;
    std::optional<int> _currentMoney;
};

} // namespace cafe
