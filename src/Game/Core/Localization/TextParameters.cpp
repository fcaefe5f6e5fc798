/*
 * Registers parameter providers with the localisation and answers its lookups by name from static
 * strings.
 */
#include "Game/Core/Localization/TextParameters.h"

namespace cafe
{

void AParameterProvider::Initialize()
{
    Localisation& localisation = Localisation::Get();
    // A second Initialize stops here, so the provider is neither added twice nor made to localise
    // everything again.
    if (localisation.HasProvider(*this))
        return;
    localisation.AddProvider(*this);
    // Texts localised before this provider was added lacked its values.
    localisation.LocaliseAll();
}

std::optional<std::string> RegisterClientsReplicsParameters::GetParameterValue(std::string_view name) const
{
    if (name == "CAFE_COLOR")
        return Color;
    if (name == "CAFE_NAME")
        return CafeName;
    // An empty optional means the name belongs to someone else, which differs from a known
    // parameter whose text is empty.
    return std::nullopt;
}

std::optional<std::string> RegisterUpgradeParametrs::GetParameterValue(std::string_view name) const
{
    if (name == "COLOR")
        return Color;
    if (name == "PRICE")
        return Price;
    return std::nullopt;
}

std::optional<std::string> RegisterRewardParametrs::GetParameterValue(std::string_view name) const
{
    if (name == "REWARD_MONEY_COUNT")
        return MoneyRewardCount;
    return std::nullopt;
}

} // namespace cafe
