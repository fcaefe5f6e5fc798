#pragma once

#include "Engine/Storage/Fields.h"

namespace cafe
{

/// The hero's saved record. It holds on every level.
struct CurrentPlayerData
{
    static constexpr std::string_view Key = "MainHero";

    void Describe(Fields& fields) { DESCRIBE(fields, PlayerLevel); }

    int PlayerLevel = 0;
};

} // namespace cafe
