#pragma once

#include "Game/Common/View.h"
#include "Game/Core/ActorsController/Staff/StaffLevels.h"

namespace cafe
{

class StaffAiControllerSettings final : public Asset
{
public:
    void Describe(Fields& fields) override;

    int Capacity = 5;
    /// The rows at which bought staff come back when their level is loaded again.
    Ref<SlowWaiterConfig> SlowWaiters;
    Ref<HelpersConfig> Helpers;
};

/// The places of a level's staff, and the events through which anybody asks for staff.
class StaffAIControllerView final : public View
{
public:
    /// Each of these five asks for one unit of its kind.
    static inline Event<> OnWaiterHaired;
    static inline Event<> OnBuySlowWaiter;
    static inline Event<> OnSecurityHaired;
    static inline Event<> OnHaterHaired;
    static inline Event<> OnHelperHaired;
    /// Sends everybody away.
    static inline Event<> OnForceDispose;
    /// A level has been bought for the slow waiters, or for the helpers.
    static inline Event<LevelWaiterData> OnUpgradeWaiter;
    static inline Event<HelperToLevel> OnUpgradeHelper;

    void Describe(Fields& fields) override;

    /// The waiters' home.
    Ref<SceneObject> SpawnPoint;
    /// Where a troublemaker comes from and goes back to.
    Ref<SceneObject> SpawnHaterPoint;
    /// Where guards and helpers appear.
    Ref<SceneObject> SpawnSequrotyPoint;
    /// A guard walks there after a fight.
    Ref<SceneObject> ExitDoorPosition;
    /// A troublemaker's first stop in the hall.
    Ref<SceneObject> DefaultCafeState;
    Ref<StaffAiControllerSettings> settings;
};

} // namespace cafe
