#pragma once

#include "Game/Core/RewardSystem/IRewardController.h"
#include "Game/Core/Triggers/ScreenVisit.h"
#include "Game/Core/Triggers/ZoneWatch.h"

namespace cafe
{

class IAdvertisementService;
class IInterstitialAdsController;
class ILevelController;
class IRewardRequireScreen;

/// What it takes to make an offer. All of them outlast the reward points.
struct RewardOfferServices
{
    IUiScreenService& screens;
    IJoystick& joystick;
    IAdvertisementService& advertisements;
    ILevelController& levels;
    IInterstitialAdsController& interstitials;
};

/// Acts when the hero has stood on a reward point for a moment: a product is simply handed over, anything else is
/// offered for a rewarded advert. The point owns it.
class RewardTriggerController final : public Owner
{
public:
    RewardTriggerController(IRewardedPoint& point, const RewardOfferServices& services);

private:
    void OnDwelt();
    void HandOverProduct();
    Task<> Offer();
    void Allow(IRewardRequireScreen& screen);
    Task<> WatchAdvert();
    Task<> Decline();
    Task<> CloseOffer();

    IRewardedPoint& _rewardPoint;
    RewardOfferServices _services;
    Owned<ZoneWatch<MainHeroView>> _hero;
    Owned<ScreenVisit> _visit;
    RewardData _targetReward;
    /// Ends with the first answer that closes the offer.
    Lifetime _question;
};

} // namespace cafe
