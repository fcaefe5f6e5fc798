/*
 * Describes the advert settings to the engine and maps each source type to its build switch.
 */
#include "Game/MobileAdvertisingKit/AdvertisementConfig.h"

namespace cafe
{

REGISTER_TYPE(AdvertisementConfig);

void AdvertisementConfig::Describe(Fields& fields)
{
    DESCRIBE(fields, AutoInitialize, AdvertisingSourceType, SuccessfulRewardResetInterstitial,
             IntervalBetweenInterstitial);
}

std::string_view AdvertisementConfig::BuildSwitchOf(cafe::AdvertisingSourceType type)
{
    // Indexed by the enum's value, so `GamePortal`, which is 2, gives the third entry; a value
    // beyond 3 makes `at` throw.
    constexpr std::array<std::string_view, 4> Switches{"", "ADVERTS_MEDIATION_SDK", "ADVERTS_GAME_PORTAL",
                                                       "ADVERTS_PORTAL_MEDIATION"};
    return Switches.at(static_cast<std::size_t>(type));
}

} // namespace cafe
