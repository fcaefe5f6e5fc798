#pragma once

#include "Engine/Engine.h"
#include "Engine/Localisation/Localisation.h"

namespace cafe
{

/// Gives translations the values of some parameters, from the start of its scope on.
class AParameterProvider : public virtual IParameterProvider, public virtual IInitializeEntry, public Owner
{
public:
    void Initialize() final;
};

/// "CAFE_COLOR" (as RRGGBB) and "CAFE_NAME". They are set before each line that a client says.
class RegisterClientsReplicsParameters final : public AParameterProvider
{
public:
    static inline std::string Color;
    static inline std::string CafeName;

    std::optional<std::string> GetParameterValue(std::string_view name) const override;
};

/// "COLOR" and "PRICE".
class RegisterUpgradeParametrs final : public AParameterProvider
{
public:
    static inline std::string Color;
    static inline std::string Price;

    std::optional<std::string> GetParameterValue(std::string_view name) const override;
};

/// "REWARD_MONEY_COUNT". No scope registers it.
class RegisterRewardParametrs final : public AParameterProvider
{
public:
    static inline std::string MoneyRewardCount;

    std::optional<std::string> GetParameterValue(std::string_view name) const override;
};

} // namespace cafe
