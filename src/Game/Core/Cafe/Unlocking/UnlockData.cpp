/*
 * Keeps the unlock state and current price of a set of items and saves them when they change.
 * LoadData reads the set, fits it to the number of items and gives each record a callback that
 * saves the whole set. Unlock and UpdatePrice then save through that callback.
 */
#include "Game/Core/Cafe/Unlocking/UnlockData.h"

#include "Game/Core/SaveManager/ISaveService.h"

namespace cafe
{

REGISTER_TYPE(UnlockConfig);

UnlockData::UnlockData(int index, int currentPrice, bool unlockState)
    : _index(index), _currentPrice(currentPrice), _unlockState(unlockState)
{
}

void UnlockData::Describe(Fields& fields)
{
    DESCRIBE(fields, _index, _currentPrice, _unlockState);
}

void UnlockData::Unlock()
{
    // The state changes before the callback runs, because the callback saves the record as it
    // stands.
    _unlockState = true;
    if (_onChangeValueAction)
        _onChangeValueAction();
}

void UnlockData::UpdatePrice(int price)
{
    _currentPrice = price;
    if (_onChangeValueAction)
        _onChangeValueAction();
}

void SaveUnlockData::Describe(Fields& fields)
{
    DESCRIBE(fields, UnlockDatas);
}

// With count 2 and fullPrice 100, saved records 1 (price 250, locked) and 3 (unlocked) become 0 at
// 100, 1 at 100 and 3 unchanged. A negative fullPrice would break the clamp, whose bounds must not
// cross.
void SaveUnlockData::FitTo(int count, int fullPrice)
{
    std::vector<UnlockData> fitted;
    for (int index = 0; index < count; ++index)
    {
        const auto saved = std::ranges::find(UnlockDatas, index, &UnlockData::Index);
        if (saved == UnlockDatas.end())
            fitted.emplace_back(index, fullPrice, false);
        else
            fitted.emplace_back(index, std::clamp(saved->CurrentPrice(), 0, fullPrice), saved->UnlockState());
    }
    // Unlocked records beyond count are kept, so a later, larger count finds them again; locked
    // ones there are dropped.
    std::ranges::copy_if(UnlockDatas, std::back_inserter(fitted),
                         [count](const UnlockData& record) { return record.Index() >= count && record.UnlockState(); });
    UnlockDatas = std::move(fitted);
}

void UnlockConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, StartPrice, AdditionToPrice);
}

std::unique_ptr<SaveUnlockData> UnlockDataHandler::LoadData(const std::string& fimeName, int count, const UnlockConfig*,
                                                            int targetPrice)
{
    auto saved = std::make_unique<SaveUnlockData>();
    const bool wasLoaded = _saveService.TryLoad(fimeName, *saved);
    const std::string asLoaded = EncodeRecord(*saved, JsonEncoder::Engine);
    saved->FitTo(count, targetPrice);
    // Set after FitTo, which builds new records. The raw pointer survives the return of the
    // unique_ptr, but the set and this handler must both be alive whenever a record changes.
    for (UnlockData& record : saved->UnlockDatas)
        record.SetOnChangeValueAction([this, fimeName, all = saved.get()] { SaveData(fimeName, *all); });

    // The level's progress is counted from what is saved.
    if (!wasLoaded || EncodeRecord(*saved, JsonEncoder::Engine) != asLoaded)
        SaveData(fimeName, *saved);
    return saved;
}

void UnlockDataHandler::SaveData(const std::string& fimeName, const SaveUnlockData& unlockDatas)
{
    _saveService.Save(unlockDatas, fimeName);
}

} // namespace cafe
