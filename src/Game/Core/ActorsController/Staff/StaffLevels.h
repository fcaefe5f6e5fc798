#pragma once

#include "Engine/Engine.h"

// What the slow waiter and the helper do at each bought level, and the records of what has been bought. Level 0 is
// "not hired" and level 1 "hired": at that level they work as their templates say.
namespace cafe
{

struct LevelWaiterData
{
    void Describe(Fields& fields) { DESCRIBE(fields, Level, WaiterCapacity, WaiterSpeed); }

    int Level = 0;
    int WaiterCapacity = 0;
    float WaiterSpeed = 0;
};

struct HelperToLevel
{
    void Describe(Fields& fields) { DESCRIBE(fields, HelperSpeed, Level); }

    float HelperSpeed = 0;
    int Level = 0;
};

class SlowWaiterConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _slowWaitersData); }

    std::vector<LevelWaiterData> _slowWaitersData;
};

class HelpersConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _helpersData); }

    std::vector<HelperToLevel> _helpersData;
};

/// Staff are bought anew on every game level, so each has its own pair of records.
struct WaitersSaveData
{
    static std::string Key(int gameLevel) { return fmt::format("SlowWaiter{}", gameLevel); }
    void Describe(Fields& fields) { DESCRIBE(fields, CurrentLevel); }

    int CurrentLevel = 0;
};

struct HelpersSaveData
{
    static std::string Key(int gameLevel) { return fmt::format("Helper{}", gameLevel); }
    void Describe(Fields& fields) { DESCRIBE(fields, CurrentLevel); }

    int CurrentLevel = 0;
};

} // namespace cafe
