/*
 * Sets up one reward point for each kind of bonus and answers requests for a point to offer. Each
 * entry of _createdPoints pairs a point with a rule that is asked at the moment of the draw, so
 * the answer follows the present state of staff, orders and kitchen. The flag set through
 * SetRewardState blocks further draws while a point is out. A forced reward goes round both the
 * rules and that flag.
 */
#include "Game/Core/RewardSystem/RewardController.h"

#include "Game/Common/Factory/ViewFactory.h"
#include "Game/Core/ActorsController/Clients/IClientController.h"
#include "Game/Core/ActorsController/Staff/IStaffAIController.h"
#include "Game/Core/Cafe/Kitchen/Kitchen.h"
#include "Game/Core/LevelController/ILevelController.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Triggers/FreeSpot.h"

namespace cafe
{

REGISTER_TYPE(RewardControllerSettings);
REGISTER_TYPE(RewardControllerView);

namespace
{
constexpr int FirstLevelWithRewards = 2;
/// With more open orders than this, a waiter is offered.
constexpr int ManageableOrders = 5;
const FreeSpotSearch ForcedSpots{.range = 5, .clearance = 1.2f, .floorRange = 0.1f, .leastDistance = 2};
} // namespace

RewardController::RewardController(RewardControllerView& view, RewardControllerSettings& settings,
                                   IMoneyService& moneyService, IStaffAIController& staff, IUiScreenService& screens,
                                   IJoystick& joystick, IClientController& clients,
                                   IAdvertisementService& advertisements, IKitchenController& kitchen,
                                   ILevelController& levels, IInterstitialAdsController& interstitials)
    : _view(view), _settings(settings), _moneyService(moneyService), _staffAIController(staff),
      _clientsController(clients), _kitchenController(kitchen),
      _services{screens, joystick, advertisements, levels, interstitials}
{
    // This needs the services bound above, since the actions and rules refer to them.
    InitSystem();
    OnForceReward.Subscribe(*this, [this](const Ref<SceneObject>& hero) { ForceReward(hero); });
    OnForceMoney.Subscribe(*this, [this](int amount) { _moneyService.AddMoney(amount); });
}

template <class TView> TView& RewardController::CreateView() const
{
    const TView* pfb = _settings.GetRewardedPfb<TView>();
    // A kind absent from the settings asset stops the construction of the controller, and the
    // message names the asset and the view type.
    if (!pfb)
        throw DataError(fmt::format("{} has no template with a {}", _settings.Path(), TypeName<TView>()));
    return ViewFactory().CreateAs(*pfb);
}

void RewardController::InitSystem()
{
    CreateRewardObject(CreateView<WaiterRewardView>(), Own<WaiterRewardAction>(_staffAIController),
                       [this] { return NeedsWaiter(); });
    CreateRewardObject(CreateView<MoneyRewardView>(), Own<MoneyrewardAction>(_moneyService), [] { return true; });
    CreateRewardObject(CreateView<SequrityRewardView>(), Own<SequrityRewardAction>(_staffAIController),
                       [this] { return _staffAIController.securityStaffs().empty(); });
    // The view is made first because both the action, which lays its dish there, and the point
    // need it.
    auto& productView = CreateView<ProductRewardView>();
    CreateRewardObject(productView, Own<ProductRewardAction>(productView, _view->Products(), _kitchenController),
                       [this] { return HasMachine(); });
}

void RewardController::CreateRewardObject(ABaseRewardedPointView& view, Owned<BaseRewardedAction> action,
                                          std::function<bool()> isWanted)
{
    _createdPoints.push_back(
        {Own<RewardedPoint>(view, _view->BufferPlace->Position(), std::move(action), *this, _services),
         std::move(isWanted)});
}

Ref<IRewardedPoint> RewardController::GetRandomReward()
{
    // Level 1 has no offers, and no level has a second one while a point is out.
    if (_services.levels.CurrentLevel().Value() < FirstLevelWithRewards || _isRewardSpawned)
        return nullptr;
    const Reward& drawn = Random::Pick(_createdPoints);
    return drawn.isWanted() ? drawn.point.get() : nullptr;
}

bool RewardController::NeedsWaiter() const
{
    const auto isWaiting = [](const Ref<ICafeClient>& client) {
        return client->CurrentOrder() && !client->CurrentOrder()->IsCompleted();
    };
    // A cafe with no waiter and six open orders qualifies. With five it does not, and a single
    // waiter on the staff is enough to rule it out.
    return _staffAIController.waiterStaffs().empty() &&
           std::ranges::count_if(_clientsController.cafeClients(), isWaiting) > ManageableOrders;
}

bool RewardController::HasMachine() const
{
    return std::ranges::any_of(_kitchenController.Unblockables(),
                               [](const Ref<IUnlockable>& machine) { return machine->IsUnlocked(); });
}

void RewardController::ForceReward(const Ref<SceneObject>& hero)
{
    if (!hero)
        return;
    // All points go back first, so that none from an earlier offer stays where it was.
    for (const Reward& reward : _createdPoints)
        reward.point->ReturnToBuffer();
    // Every try that hits a free spot draws a point, and the same one may come up again and be
    // placed anew, so fewer points can end up out than spots were found.
    for (int i = 0; i < FreeSpotSearch::Tries; ++i)
    {
        if (const auto [spot, verdict] = TrySpot(hero->Position(), ForcedSpots); verdict == SpotVerdict::Free)
            Random::Pick(_createdPoints).point->SetRewartToScene(spot, *hero);
    }
}

} // namespace cafe
