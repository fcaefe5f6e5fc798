#pragma once

#include "Game/Common/Factory/ViewTemplates.h"
#include "Game/Core/RewardSystem/RewardedPoint.h"

namespace cafe
{

class IClientController;

class RewardControllerSettings final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, rewards); }

    /// The first template of a kind, and any one of them. Null when there is none.
    template <class T> T* GetRewardedPfb() const { return ViewTemplates::FirstOf<T>(rewards); }
    template <class T> T* GetRandomActorPfb() const { return ViewTemplates::AnyOf<T>(rewards); }

    std::vector<Ref<ABaseRewardedPointView>> rewards;
};

class RewardControllerView final : public View
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, settings, BufferPlace, _products); }

    /// What the product reward may give.
    const std::vector<Ref<ProductConfig>>& Products() const { return _products; }

    Ref<RewardControllerSettings> settings;
    /// Where the points wait, out of the player's reach.
    Ref<SceneObject> BufferPlace;

private:
    std::vector<Ref<ProductConfig>> _products;
};

/// Makes the level's four reward points, and decides which of them may be offered. Lives as long as the level.
class RewardController final : public virtual IRewardController, public Owner
{
public:
    /// For the debug panel: scatters points round the hero whatever the rules say, and gives money.
    static inline Event<Ref<SceneObject>> OnForceReward;
    static inline Event<int> OnForceMoney;

    RewardController(RewardControllerView& view, RewardControllerSettings& settings, IMoneyService& moneyService,
                     IStaffAIController& staff, IUiScreenService& screens, IJoystick& joystick,
                     IClientController& clients, IAdvertisementService& advertisements, IKitchenController& kitchen,
                     ILevelController& levels, IInterstitialAdsController& interstitials);

    IUiScreenService& uiScreenService() const override { return _services.screens; }
    Ref<IRewardedPoint> GetRandomReward() override;
    void SetRewardState(bool inScene) override { _isRewardSpawned = inScene; }

private:
    /// A point, and the rule that says when its bonus would be of any use.
    struct Reward
    {
        Owned<RewardedPoint> point;
        std::function<bool()> isWanted;
    };

    void InitSystem();
    template <class TView> TView& CreateView() const;
    void CreateRewardObject(ABaseRewardedPointView& view, Owned<BaseRewardedAction> action,
                            std::function<bool()> isWanted);
    bool NeedsWaiter() const;
    bool HasMachine() const;
    void ForceReward(const Ref<SceneObject>& hero);

    Ref<RewardControllerView> _view;
    RewardControllerSettings& _settings;
    IMoneyService& _moneyService;
    IStaffAIController& _staffAIController;
    IClientController& _clientsController;
    IKitchenController& _kitchenController;
    RewardOfferServices _services;

    std::vector<Reward> _createdPoints;
    bool _isRewardSpawned = false;
};

} // namespace cafe
