/*
 * Turns saved levels into upgrade cards for the hero and the staff. Each `Build` loads the current
 * level and passes it to `Offer`, which hands the selling to the base card. A bought or earned
 * step comes back through `TakeStep` to `Reach`: the hero card calls the action it was given,
 * while a staff card hires or trains and then saves.
 */
#include "Game/Screens/Upgrades/CrewCards.h"

#include "Game/Core/ActorsController/Hero/CurrentPlayerData.h"
#include "Game/Core/ActorsController/Staff/StaffAIControllerView.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Updates/UpgradeConfig.h"
#include "Game/SDK/InterstitialAdsController.h"

namespace cafe
{

REGISTER_TYPE(UpdatePlayerScrollElement);
REGISTER_TYPE(BuySlowWaiterElement);
REGISTER_TYPE(BuyHelperElement);

void ACrewCard::Offer(int level, int cap, const CrewCardContext& context)
{
    // Returns before the card is activated or anything is subscribed, so such a card has to start
    // out inactive to stay unseen.
    if (cap == 0)
        return;
    Object().SetActive(true);
    // Set before the base offer, which draws the card at once from `StepsTaken`.
    _currentLevel = level;
    _advertisementService = context.adverts;
    _interstitialAdsController = context.interstitials;
    BaseUIScrollCard::Offer(cap, context.caps.GameLevel, context.prices, context.money);
    OnReward().Subscribe(*this, [this] { EarnByAdvert().Detach(); });
}

void ACrewCard::TakeStep(int step)
{
    // The level is applied first and counted afterwards. From level 2, a purchase arrives as step
    // 3, `Reach` gets 3, and only then does `_currentLevel` become 3.
    Reach(step);
    _currentLevel = step;
}

Task<> ACrewCard::EarnByAdvert()
{
    // With no advert ready, the click does nothing.
    if (!_advertisementService->IsRewardReady())
        co_return;
    // Uses `Grant` and not `Buy`, so no money is taken. `Grant` checks for a full card again,
    // which matters if the last step was bought in the meantime.
    if (co_await WatchRewardedAdvert(*this, _advertisementService, _interstitialAdsController))
        Grant();
}

void UpdatePlayerScrollElement::Build(const PlayerUpgradeConfig& levels,
                                      IUpgradePlayerScreen::UpdateLevel upgradePlayer, const CrewCardContext& context)
{
    _levelsData = levels;
    _updateAction = std::move(upgradePlayer);
    // The hero's level has one key for the whole game, whereas staff levels are saved per game
    // level.
    Offer(context.save.Load<CurrentPlayerData>(CurrentPlayerData::Key).PlayerLevel, context.caps.PlayerMaxlvl, context);
}

void UpdatePlayerScrollElement::Reach(int level)
{
    _updateAction(_levelsData->Row(level));
}

void AStaffCard::Offer(int level, int cap, const CrewCardContext& context)
{
    // A separate copy, since the `_gameLevel` of the base card is private. It forms the save key,
    // so it must be set before a step can be taken.
    _gameLevel = context.caps.GameLevel;
    _saveService = context.save;
    ACrewCard::Offer(level, cap, context);
}

void AStaffCard::Reach(int level)
{
    // Going from 0 to 1 hires and saves 1; going from 1 to 2 trains with the data of level 2 and
    // saves 2.
    if (level == 1)
        Hire();
    else
        Train(level);
    Save(level);
}

void BuySlowWaiterElement::Build(const SlowWaiterConfig& levels, const CrewCardContext& context)
{
    _levelsData = levels;
    const auto saved = context.save.Load<WaitersSaveData>(WaitersSaveData::Key(context.caps.GameLevel));
    Offer(saved.CurrentLevel, context.caps.WaiterMaxLvl, context);
}

void BuySlowWaiterElement::Hire()
{
    StaffAIControllerView::OnBuySlowWaiter.Raise();
}

void BuySlowWaiterElement::Train(int level)
{
    // The row is looked up by its `Level`, so the order of rows in the configuration does not
    // matter.
    StaffAIControllerView::OnUpgradeWaiter.Raise(
        RowWith(*_levelsData, _levelsData->_slowWaitersData, &LevelWaiterData::Level, level));
}

void BuySlowWaiterElement::Save(int level)
{
    Log::Error("Save waiter level is {}, file name is SlowWaiter{}", level, _gameLevel);
    _saveService->Save(WaitersSaveData{level}, WaitersSaveData::Key(_gameLevel));
}

void BuyHelperElement::Build(const HelpersConfig& levels, const CrewCardContext& context)
{
    _levelsData = levels;
    const auto saved = context.save.Load<HelpersSaveData>(HelpersSaveData::Key(context.caps.GameLevel));
    Offer(saved.CurrentLevel, context.caps.HelperMaxLvl, context);
}

// Hiring carries no level data; only training sends a row along.
void BuyHelperElement::Hire()
{
    StaffAIControllerView::OnHelperHaired.Raise();
}

void BuyHelperElement::Train(int level)
{
    StaffAIControllerView::OnUpgradeHelper.Raise(
        RowWith(*_levelsData, _levelsData->_helpersData, &HelperToLevel::Level, level));
}

void BuyHelperElement::Save(int level)
{
    _saveService->Save(HelpersSaveData{level}, HelpersSaveData::Key(_gameLevel));
}

} // namespace cafe
