/*
 * Implements the player's money on top of the save service, with the amount held in memory and
 * written to one named file.
 */
#pragma once

#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Services/IMoneyService.h"

namespace cafe
{

class MoneyService final : public virtual IMoneyService, public Owner
{
public:
    struct Data
    {
        void Describe(Fields& fields) { DESCRIBE(fields, CurrentMoney); }

        int CurrentMoney = 0;
    };

    MoneyService(ISaveService& saveService, std::string saveFileName);

    const Property<int>& CurrentMoney() const override { return _currentMoney; }
    void AddMoney(int value) override;
    void AddMoneyAndForcaSave(int value) override;
    void MinusMoney(int value) override;
    bool TryMinusMoneyAndForcaSave(int value) override;

private:
    // Takes 64 bits so that neither a negated int nor the sum with the current amount can overflow
    // before clamping.
    void ChangeBy(std::int64_t difference);
    void ForceMoneyCheck();
    void SaveData();
    void WaitSaveTimer();

    ISaveService& _saveService;
    std::string _saveFileName;
    Property<int> _currentMoney;
    // Active while a delayed save is waiting.
    Subscription _pendingSave;
};

} // namespace cafe
