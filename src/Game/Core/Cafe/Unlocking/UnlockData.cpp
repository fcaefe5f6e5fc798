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

void UnlockConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, StartPrice, AdditionToPrice);
}

std::unique_ptr<SaveUnlockData> UnlockDataHandler::LoadData(const std::string& fimeName, int count, const UnlockConfig*,
                                                            int targetPrice)
{
    auto saved = std::make_unique<SaveUnlockData>();
    const bool wasLoaded = _saveService.TryLoad(fimeName, *saved);

    std::vector<UnlockData>& records = saved->UnlockDatas;
    for (int index = 0; index < count; ++index)
    {
        if (std::ranges::find(records, index, &UnlockData::Index) == records.end())
            records.emplace_back(index, targetPrice, false);
    }
    for (UnlockData& record : records)
        record.SetOnChangeValueAction([this, fimeName, all = saved.get()] { SaveData(fimeName, *all); });

    if (!wasLoaded)
        SaveData(fimeName, *saved);
    return saved;
}

void UnlockDataHandler::SaveData(const std::string& fimeName, const SaveUnlockData& unlockDatas)
{
    _saveService.Save(unlockDatas, fimeName);
}

} // namespace cafe
