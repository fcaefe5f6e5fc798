/*
 * Builds its source at construction but starts it only once the age is known, and forwards the
 * shows to it.
 */
#include "Game/MobileAdvertisingKit/AdvertisementsService.h"

namespace cafe
{

AdvertisementsService::AdvertisementsService(AdvertisementConfig& config)
    : _source(AdvertisementSourceBuilder::Build(config, true))
{
}

Task<> AdvertisementsService::InitializeAsync(int userAge)
{
    // Set before the source starts; an age of 12 still counts as young, 13 does not.
    _source->SetYoungMode(userAge <= MAX_CHILDREN_AGE);
    _source->Initialize();
    CopySubscribersTo(*_source);
    co_return;
}

Task<AdvertisementStatus> AdvertisementsService::ShowInterstitial(std::string placementName)
{
    return _source->ShowInterstitial(std::move(placementName));
}

Task<AdvertisementStatus> AdvertisementsService::ShowReward(std::string placementName)
{
    return _source->ShowReward(std::move(placementName));
}

} // namespace cafe
