#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The save keys of the root services' records.
class SaveConfiguration final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, SettingsSavefile, MoneySavefile, CommonDataSavefile); }

    std::string SettingsSavefile;
    std::string MoneySavefile;
    std::string CommonDataSavefile;
};

/// Names the unlock records of one area of the cafe.
class SaveNameConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, FileName); }

    std::string KeyFor(int level) const { return FileName + std::to_string(level); }

    std::string FileName;
};

} // namespace cafe
