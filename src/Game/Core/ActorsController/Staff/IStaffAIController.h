#pragma once

#include "Engine/Engine.h"

namespace cafe
{

class IHater;
class IHelper;
class ISequrity;
class IWaiterStaff;

/// The level's staff and troublemakers. The lists hold those who are alive, oldest first.
class IStaffAIController : public virtual Interface
{
public:
    /// The ordinary waiters, who leave when their time is up.
    virtual const std::vector<Owned<IWaiterStaff>>& waiterStaffs() const = 0;
    virtual const std::vector<Owned<ISequrity>>& securityStaffs() const = 0;
    virtual const std::vector<Owned<IHelper>>& HelperStaffs() const = 0;
    virtual const std::vector<Owned<IWaiterStaff>>& SlowWaiterStaffs() const = 0;
    virtual const std::vector<Owned<IHater>>& HaterStaffs() const = 0;
    virtual void TrySpawnWaiter() = 0;
    virtual void TrySpawnSequrity() = 0;

    /// Of all five kinds.
    int UnitCount() const
    {
        return static_cast<int>(waiterStaffs().size() + securityStaffs().size() + HelperStaffs().size() +
                                SlowWaiterStaffs().size() + HaterStaffs().size());
    }
};

} // namespace cafe
