/*
 * Holds the amount in a property and writes it either at once or through one shared timer. Changes
 * pass through ChangeBy, which clamps them, while loading replaces the amount outright.
 */
#include "Game/Core/Services/MoneyService.h"

#include <limits>

namespace cafe
{

namespace
{
constexpr float SAVE_TIMER_SECONDS = 1;
}

MoneyService::MoneyService(ISaveService& saveService, std::string saveFileName)
    : _saveService(saveService), _saveFileName(std::move(saveFileName))
{
    _saveService.OnDataUpdated().Subscribe(*this, [this] { ForceMoneyCheck(); });
    // A forced save writes only if a delayed one is still waiting.
    _saveService.OnForcingSave().Subscribe(*this, [this] {
        if (_pendingSave.IsActive())
            SaveData();
    });
    ForceMoneyCheck();
}

void MoneyService::AddMoney(int value)
{
    ChangeBy(value);
    WaitSaveTimer();
}

void MoneyService::AddMoneyAndForcaSave(int value)
{
    ChangeBy(value);
    SaveData();
}

void MoneyService::MinusMoney(int value)
{
    // Widened before negating, because the lowest int has no positive counterpart in an int.
    ChangeBy(-std::int64_t{value});
    WaitSaveTimer();
}

bool MoneyService::TryMinusMoneyAndForcaSave(int value)
{
    if (_currentMoney.Value() < value)
        return false;
    ChangeBy(-std::int64_t{value});
    SaveData();
    return true;
}

void MoneyService::ChangeBy(std::int64_t difference)
{
    using Limits = std::numeric_limits<int>;
    // With 2147483600 held, adding 100 gives 2147483647 instead of overflowing.
    const auto amount = std::clamp<std::int64_t>(_currentMoney.Value() + difference, Limits::min(), Limits::max());
    _currentMoney.Set(static_cast<int>(amount));
}

void MoneyService::ForceMoneyCheck()
{
    // Nothing is sold on credit, so a saved debt is damage, and might never be worked off.
    _currentMoney.Set(std::max(0, _saveService.Load<Data>(_saveFileName).CurrentMoney));
}

void MoneyService::SaveData()
{
    _saveService.Save(Data{_currentMoney.Value()}, _saveFileName);
}

void MoneyService::WaitSaveTimer()
{
    // A running timer is not restarted: changes at 0 s and 0.6 s are both in the write at 1 s,
    // since SaveData reads the amount only then.
    if (!_pendingSave.IsActive())
        _pendingSave = Delay(SAVE_TIMER_SECONDS).Subscribe(*this, [this] { SaveData(); });
}

} // namespace cafe
