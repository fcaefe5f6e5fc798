#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The money that winning a level brings, for game modes that have a win screen.
class IRewardService : public virtual Interface
{
public:
    virtual int MoneyReward() const = 0;
};

/// The cafe pays no such reward, so this offers nothing.
class RewardService final : public Owner
{
};

} // namespace cafe
