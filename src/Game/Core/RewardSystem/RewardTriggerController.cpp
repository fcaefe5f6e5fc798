/*
 * Turns the hero's stay on a reward point into a grant. After the dwell time a product is handed
 * over directly, while other bonuses first open a screen that offers them for an advert. Refusing,
 * or starting the advert, ends _question, which holds the subscriptions to the screen's answers.
 * The screen is then closed, and only after that is the point rewarded, withdrawn or sent back.
 */
#include "Game/Core/RewardSystem/RewardTriggerController.h"

#include "Engine/Services/Network.h"
#include "Game/Core/ActorsController/Hero/MainHeroView.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/SDK/InterstitialAdsController.h"
#include "Game/Screens/RewardRequireScreen.h"

namespace cafe
{

namespace
{
constexpr float DwellTime = 1.5f;
/// Lets the player see the cafe again before anything happens to the point.
constexpr float PauseAfterOffer = 0.3f;
} // namespace

RewardTriggerController::RewardTriggerController(IRewardedPoint& point, const RewardOfferServices& services)
    : _rewardPoint(point), _services(services), _hero(Own<ZoneWatch<MainHeroView>>(point.Trigger().GetTrigger())),
      _visit(Own<ScreenVisit>(services.screens, services.joystick))
{
    // The timer is tied to the stay, so a hero who leaves before 1.5 seconds are up triggers
    // nothing.
    _hero->OnEntered.Subscribe(*this, [this] { Delay(DwellTime).Subscribe(_hero->Stay(), [this] { OnDwelt(); }); });
}

void RewardTriggerController::OnDwelt()
{
    // The point may have been withdrawn during the dwell.
    if (!_rewardPoint.IsOffered())
        return;
    if (dynamic_cast<ProductRewardView*>(&_rewardPoint.GetView()))
        HandOverProduct();
    else if (_visit->CanOpen())
        Offer().Detach();
}

void RewardTriggerController::HandOverProduct()
{
    // With a full tray nothing is granted, and the dish stays on its point.
    if (const Ref<MainHeroView> hero = _hero->Met(); !hero->TrayView->_tray->IsFull())
        _rewardPoint.Rewarded(hero);
}

Task<> RewardTriggerController::Offer()
{
    const ABaseRewardedPointView& view = _rewardPoint.GetView();
    std::string message = view.OfferMessage();
    if (const auto* money = dynamic_cast<const MoneyRewardView*>(&view))
    {
        const int amount = money->AmountAt(_services.levels.CurrentLevel().Value());
        message = fmt::format(fmt::runtime(message), amount);
        // Kept until the advert ends, so that the sum paid is the one shown.
        _targetReward = amount;
    }

    const Ref<IRewardRequireScreen> screen = co_await _visit->Open<IRewardRequireScreen>(
        [message, label = view.OfferLabel()](IRewardRequireScreen& opening) {
            opening.ConfigureScreen(message, label);
        });
    if (!screen)
        co_return;
    _rewardPoint.StopTimer();

    _question.Restart(*this);
    screen->OnAllow().Subscribe(_question, [this, screen] { Allow(*screen); });
    for (const Stream<>& refusal : {screen->OnDeny(), screen->OnReturn(), screen->OnError()})
        refusal.Subscribe(_question, [this] { Decline().Detach(); });
}

void RewardTriggerController::Allow(IRewardRequireScreen& screen)
{
    // Without an advert or a connection _question stays open, so the player's answer is still
    // heard after the error is shown.
    if (_services.advertisements.IsRewardReady() && Network::IsReachable())
        WatchAdvert().Detach();
    else
        screen.ShowError();
}

Task<> RewardTriggerController::WatchAdvert()
{
    _question.End();
    const bool isEarned = co_await WatchRewardedAdvert(*this, _services.advertisements, _services.interstitials);
    co_await CloseOffer();
    // An advert that earns nothing sends the point straight back, whereas a refusal lets it shrink
    // away.
    if (isEarned)
        _rewardPoint.Rewarded(_targetReward);
    else
        _rewardPoint.ReturnToBuffer();
}

Task<> RewardTriggerController::Decline()
{
    _question.End();
    co_await CloseOffer();
    _rewardPoint.Withdraw();
}

Task<> RewardTriggerController::CloseOffer()
{
    co_await _visit->Close();
    co_await Delay(PauseAfterOffer);
}

} // namespace cafe
