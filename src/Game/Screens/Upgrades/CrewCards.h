#pragma once

#include "Game/Screens/Upgrades/BaseUIScrollCard.h"
#include "Game/Screens/Upgrades/IUpgradeScreens.h"

namespace cafe
{

class HelpersConfig;
class PlayerUpgradeConfig;
class SlowWaiterConfig;
struct GameLevelUpgrade;

/// What the cards of the hero and the staff are built with.
struct CrewCardContext
{
    const GameLevelUpgrade& caps;
    const UpgradePriceConfig& prices;
    IMoneyService& money;
    ISaveService& save;
    IAdvertisementService& adverts;
    IInterstitialAdsController& interstitials;
};

/// The card of the hero or of a kind of staff. Their levels count from 0, and an advert pays for one as money does.
class ACrewCard : public BaseUIScrollCard
{
protected:
    /// Shows the card, unless its cap is 0.
    void Offer(int level, int cap, const CrewCardContext& context);
    /// Applies and saves the level.
    virtual void Reach(int level) = 0;

private:
    int StepsTaken() const final { return _currentLevel; }
    void TakeStep(int step) final;
    Task<> EarnByAdvert();

    int _currentLevel = 0;
    Ref<IAdvertisementService> _advertisementService;
    Ref<IInterstitialAdsController> _interstitialAdsController;
};

class UpdatePlayerScrollElement final : public ACrewCard
{
public:
    void Build(const PlayerUpgradeConfig& levels, IUpgradePlayerScreen::UpdateLevel upgradePlayer,
               const CrewCardContext& context);

private:
    void Reach(int level) override;

    Ref<const PlayerUpgradeConfig> _levelsData;
    IUpgradePlayerScreen::UpdateLevel _updateAction;
};

/// Its first step hires, and the others train. Staff stay with the game level on which they were hired.
class AStaffCard : public ACrewCard
{
protected:
    virtual void Hire() = 0;
    virtual void Train(int level) = 0;
    virtual void Save(int level) = 0;
    void Offer(int level, int cap, const CrewCardContext& context);

    int _gameLevel = 0;
    Ref<ISaveService> _saveService;

private:
    void Reach(int level) final;
};

class BuySlowWaiterElement : public AStaffCard
{
public:
    void Build(const SlowWaiterConfig& levels, const CrewCardContext& context);

protected:
    void Hire() override;
    void Train(int level) override;
    void Save(int level) override;

private:
    Ref<const SlowWaiterConfig> _levelsData;
};

class BuyHelperElement : public AStaffCard
{
public:
    void Build(const HelpersConfig& levels, const CrewCardContext& context);

protected:
    void Hire() override;
    void Train(int level) override;
    void Save(int level) override;

private:
    Ref<const HelpersConfig> _levelsData;
};

} // namespace cafe
