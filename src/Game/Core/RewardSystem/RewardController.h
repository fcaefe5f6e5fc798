#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class RewardController final : public Owner
{
public:
    /// The debug panel asks for a reward point near the hero, and for money.
    static inline Event<Ref<SceneObject>> OnForceReward;
    static inline Event<int> OnForceMoney;
};

} // namespace cafe
