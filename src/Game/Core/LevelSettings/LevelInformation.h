#pragma once

#include "Game/Core/Localization/LocalizationKeysSO.h"

namespace cafe
{

/// The settings of one level.
class LevelInformation final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, LocalizationKeys); }

    Ref<LocalizationKeysSO> LocalizationKeys;
};

} // namespace cafe
