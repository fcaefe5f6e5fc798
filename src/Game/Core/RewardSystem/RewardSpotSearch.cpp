/*
 * Waits, looks for a free spot near the hero, and once it has one asks the controller for a point
 * every frame until it gets one.
 */
#include "Game/Core/RewardSystem/RewardSpotSearch.h"

#include "Game/Core/RewardSystem/IRewardController.h"
#include "Game/Core/Triggers/FreeSpot.h"

namespace cafe
{

REGISTER_TYPE(RewardedPointSearchConfig);

namespace
{
constexpr float LeastDistance = 2;
}

RewardSpotSearch::RewardSpotSearch(SceneObject& hero, RewardedPointSearchConfig& config,
                                   IRewardController& rewardController)
    : _hero(hero), _config(config), _rewardController(rewardController)
{
    SearchEmptyPosition().Detach();
}

Task<> RewardSpotSearch::SearchEmptyPosition()
{
    const FreeSpotSearch search{_config->SearchRange, _config->SecondRange, _config->ThridRange, LeastDistance};
    while (true)
    {
        co_await Delay(_config->SearchFrenq);
        const std::optional<Vec3> spot = FindFreeSpot(_hero->Position(), search);
        if (!spot)
            continue;

        Ref<IRewardedPoint> point;
        co_await EveryFrame().Where([&] { return static_cast<bool>(point = _rewardController.GetRandomReward()); });
        // This must come after the draw, because GetRandomReward returns nothing while the state
        // is set. It then keeps the next pass of the loop waiting until the state is cleared.
        _rewardController.SetRewardState(true);
        point->SetRewartToScene(*spot, *_hero);
    }
}

} // namespace cafe
