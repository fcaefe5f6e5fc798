/*
 * Writes a saved game straight into the preferences, so that a run can begin at a chosen level
 * with chosen progress. SavedGame::Write stores money, levels, tutorials and the gate's cost
 * itself, and leaves unlocks and upgrades to LevelRecords. That class builds the level's objects
 * from its scene template, because the records must match the number and order of the machines,
 * tables and zones there. The game has to load its saves after Write to see any of this.
 */
#include "Driver/SavedGames.h"

#include "Engine/Scene/ObjectBuilder.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Records.h"
#include "Game/Core/ActorsController/Hero/CurrentPlayerData.h"
#include "Game/Core/ActorsController/Staff/StaffLevels.h"
#include "Game/Core/Cafe/Farm/Farm.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Hall/MoneyContainerOfCashRegister.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/Cafe/Zones/Zone.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/SaveManager/SaveConfiguration.h"
#include "Game/Core/Services/MoneyService.h"
#include "Game/Core/Updates/UpgradeController.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/NeutralScreen/NeutralScreenManager.h"
#include "Game/Tutorial/TutorialRecords.h"

namespace cafe
{
namespace
{

constexpr int AdultAge = 30;
constexpr int HighestPropLevel = 4;
constexpr int HighestActorLevel = 3;

template <class Record> void Store(std::string_view key, const Record& record)
{
    Preferences::Get().SetString(key, EncodeRecord(record, JsonEncoder::Engine));
}

/// Writes one level's records, going by a dormant copy of its scene.
class LevelRecords
{
public:
    explicit LevelRecords(int level) : _level(level)
    {
        const std::string path = fmt::format("scenes/Normal/Level_{}", level);
        // Level 10 is built from scenes/Normal/Level_10. The objects are held by this class, and
        // the views used below point into them.
        _roots = ObjectBuilder::Build(Templates::ExpandedScene(path).At("objects").Items(), path);
    }

    void StoreUnlocks(int steps) const
    {
        const auto& order = Find<UnlockObjectHandleView>();
        Views bought = order.UnlockedInStart;
        // Takes what is unlocked from the start and the first steps in order: 2 steps add the
        // members of steps 0 and 1. A number beyond the last step means all of them.
        for (int step = 0; step < steps && step < std::ssize(order.UnlockSteps); ++step)
        {
            const Views& members = order.UnlockSteps[step].UnlockableVies;
            bought.insert(bought.end(), members.begin(), members.end());
        }
        StoreArea(&KitchenControllerView::CookMachineViews, bought);
        StoreArea(&FarmViewController::productMakerViews, bought);
        StoreArea(&CafeHallControllerView::cafeTableViews, bought);
        StoreArea(&ZoneControllerView::ZoneViews, bought);
        // The starting money counts as collected once anything has been bought.
        if (steps > 0)
            Store(fmt::format("StartMoneyIsGetted{}", _level), IsGettedData{true});
    }

    void StoreUpgrades() const
    {
        StoreProps("CookMachine", Find<KitchenControllerView>().CookMachineViews.size());
        StoreProps("FarmProductMaker", Find<FarmViewController>().productMakerViews.size());
        // There is one delivery upgrade per level, stored under index 0.
        StoreProps("DeliveryController", 1);
        Store(WaitersSaveData::Key(_level), WaitersSaveData{HighestActorLevel});
        Store(HelpersSaveData::Key(_level), HelpersSaveData{HighestActorLevel});
        // The hero's key has no level in it, so this record is shared by all levels.
        Store(CurrentPlayerData::Key, CurrentPlayerData{HighestActorLevel});
    }

private:
    using Views = std::vector<Ref<BaseUnlockableView>>;

    // Searches only the first root and what is below it, and relies on the component being there.
    template <class T> const T& Find() const { return *Ref<T>(_roots.front()->FindInChildren<T>()); }

    template <class Area, class Elements> void StoreArea(Elements Area::*elements, const Views& bought) const
    {
        const Area& area = Find<Area>();
        // Levels count from 1 and prices from 0.
        const int price = area.priceConfig->BuyFarmOrMachinePrice.at(_level - 1);
        SaveUnlockData records;
        for (const Ref<BaseUnlockableView> view : area.*elements) // NOLINT(performance-for-range-copy)
        {
            // Both lists refer to objects of the same built copy, so comparing references is
            // enough to find a view.
            const bool isBought = std::find(bought.begin(), bought.end(), view) != bought.end();
            // The index is the number of records so far, so it follows the area's own order. A
            // bought element has nothing left to pay; any other still costs its full price.
            records.UnlockDatas.emplace_back(std::ssize(records.UnlockDatas), isBought ? 0 : price, isBought);
        }
        Store(area.SaveConf->KeyFor(_level), records);
    }

    void StoreProps(std::string_view kind, std::size_t count) const
    {
        for (std::size_t index = 0; index < count; ++index)
            Store(fmt::format("Level_{}_{}_{}", _level, kind, index), UpgradeSavedData{HighestPropLevel});
    }

    int _level;
    SceneObject::List _roots;
};

} // namespace

SavedGame SavedGame::BusyCafe()
{
    // The gate costs the largest int, which keeps it from being paid off in ordinary play, so the
    // level goes on.
    return {.level = 10, .unlockSteps = AllSteps, .upgraded = true, .gateCost = std::numeric_limits<int>::max()};
}

void SavedGame::Write() const
{
    Preferences::Get().SetInt(NeutralScreenManager::USER_AGE_PROPERTY_NAME, AdultAge);
    Store(Assets::Get<SaveConfiguration>("config/save#keys").MoneySavefile, MoneyService::Data{money});
    for (int number = 1; number <= level; ++number)
    {
        // For level 3, levels 1 and 2 are open and completed, while 3 is open only.
        Store(LevelSaveData::KeyFor(number), LevelSaveData{.IsOpen = true, .IsCompleted = number < level});
        // Tutorials of completed levels always count as done; the flag decides just about the
        // current level.
        if (tutorialsSeen || number < level)
            Store(TutorData::KeyFor(number), TutorData{.Level = number, .IsCompleted = true});
    }
    if (tutorialsSeen)
        Store(SituationTutor::Key, SituationTutor{true, true, true});
    if (gateCost)
    {
        Store(MoneyCostToLevel::KeyFor(level), MoneyCostToLevel{*gateCost});
        // The game believes no saved cost above the gate's price.
        int& price = Assets::Get<UpgradePriceConfig>("config/prices#upgrades").NextLevelPrice.at(level - 1);
        // Changes the loaded configuration and not the saved game, so it holds for this process
        // only. The price is never lowered: with a price of 500, a cost of 800 raises it to 800
        // and a cost of 300 leaves it.
        price = std::max(price, *gateCost);
    }

    // Only the current level gets unlock and upgrade records; the earlier ones are merely marked
    // as completed.
    const LevelRecords records(level);
    records.StoreUnlocks(unlockSteps);
    if (upgraded)
        records.StoreUpgrades();
}

} // namespace cafe
