#pragma once

#include "Game/Core/Updates/TableLookup.h"

namespace cafe
{

struct ToNextLevelMoney
{
    void Describe(Fields& fields) { DESCRIBE(fields, Level, ToNextMoney); }

    int Level = 0;
    int ToNextMoney = 0;
};

/// The money that fills its half of each level's progress bar.
class ToNextLevelMoneyConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _toNextLevelMoneys); }

    int GoalAt(int level) const
    {
        return RowWith(*this, _toNextLevelMoneys, &ToNextLevelMoney::Level, level).ToNextMoney;
    }

private:
    std::vector<ToNextLevelMoney> _toNextLevelMoneys;
};

} // namespace cafe
