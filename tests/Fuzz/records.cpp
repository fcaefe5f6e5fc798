/*
 * Tries one text as JSON against many save records, round-tripping it through each with the
 * encoder its group is given. A cheap first pass with an empty record turns away text that is no
 * JSON object. Unlock data that loads goes on to CheckFitted, which aborts unless fitting leaves
 * the area payable.
 */
#include "Fuzz/RoundTrip.h"
#include "Game/Core/ActorsController/Hero/CurrentPlayerData.h"
#include "Game/Core/ActorsController/Staff/StaffLevels.h"
#include "Game/Core/Cafe/Hall/MoneyContainerOfCashRegister.h"
#include "Game/Core/Cafe/Unlocking/UnlockData.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/SaveManager/LevelSaveData.h"
#include "Game/Core/Services/CommonDataService.h"
#include "Game/Core/Services/MoneyService.h"
#include "Game/Core/Services/SettingsService.h"
#include "Game/Core/Skins/HatsSave.h"
#include "Game/Core/Style/CafeNameRecord.h"
#include "Game/Core/Style/CustomizeCafeConfig.h"
#include "Game/Core/Updates/UpgradeController.h"
#include "Game/Tutorial/TutorialRecords.h"

namespace cafe
{
namespace
{

struct NoMembers
{
    // With no fields to describe, loading this record tests just the outer shape of the text.
    void Describe(Fields&) {}
};

template <class... Records> void RoundTrips(std::string_view text, JsonEncoder encoder)
{
    (RoundTrip<Records>(text, encoder), ...);
}

/// Whatever was saved, an area ends up with a payable record for each element, and nothing else to unlock.
void CheckFitted(SaveUnlockData area)
{
    constexpr int Elements = 3;
    constexpr int Price = 50;
    area.FitTo(Elements, Price);
    // Runs to 3 even if the list is shorter, so that a missing record makes at() throw and the run
    // fails.
    for (int i = 0; i < std::max<int>(Elements, static_cast<int>(area.UnlockDatas.size())); ++i)
    {
        const UnlockData& record = area.UnlockDatas.at(i);
        const bool isPayable = record.Index() == i && record.CurrentPrice() >= 0 && record.CurrentPrice() <= Price;
        // Records 0 to 2 need their own index and a price of 0 to 50; a leftover record, from 3
        // on, must be unlocked already.
        if (!(i < Elements ? isPayable : record.UnlockState()))
            std::abort();
    }
}

} // namespace
} // namespace cafe

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    using namespace cafe;
    const std::string_view text(data, size);
    // Exceptions are slow here, and a text that is no JSON object is the same to every record.
    if (!RoundTrip<NoMembers>(text))
        return 0;
    RoundTrips<MoneyService::Data, SettingsService::SaveData, CommonDataService::SaveData, LevelSaveData,
               MoneyCostToLevel, IsGettedData, CurrentPlayerData, HelpersSaveData, WaitersSaveData, UpgradeSavedData,
               TutorData, SituationTutor, NameData>(text, JsonEncoder::Engine);
    RoundTrips<HatsSave, StyleSaveData>(text, JsonEncoder::General);
    if (const auto area = RoundTrip<SaveUnlockData>(text))
        CheckFitted(*area);
    return 0;
}
