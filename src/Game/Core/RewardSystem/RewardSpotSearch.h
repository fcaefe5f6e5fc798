#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class IRewardController;

class RewardedPointSearchConfig final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, SearchRange, SecondRange, ThridRange, SearchFrenq); }

    /// Half the width of the square round the hero.
    float SearchRange = 0;
    /// No furniture may be this near to the spot.
    float SecondRange = 0;
    /// Floor must be this near.
    float ThridRange = 0;
    /// Seconds between searches.
    float SearchFrenq = 0;
};

/// Now and then finds a free spot near the hero, who owns it, and puts a reward point there.
class RewardSpotSearch final : public Owner
{
public:
    RewardSpotSearch(SceneObject& hero, RewardedPointSearchConfig& config, IRewardController& rewardController);

private:
    Task<> SearchEmptyPosition();

    Ref<SceneObject> _hero;
    Ref<RewardedPointSearchConfig> _config;
    IRewardController& _rewardController;
};

} // namespace cafe
