#pragma once

#include "Engine/Engine.h"

namespace cafe
{

/// The player's money. The amount stops at the limits of an `int`.
class IMoneyService : public virtual Interface
{
public:
    virtual const Property<int>& CurrentMoney() const = 0;

    /// Saves a second later, so that a shower of coins costs one write.
    virtual void AddMoney(int value) = 0;
    virtual void AddMoneyAndForcaSave(int value) = 0;
    /// Saves a second later, and may go below zero.
    virtual void MinusMoney(int value) = 0;
    /// Pays and saves at once; false, with nothing changed, when there is not enough.
    virtual bool TryMinusMoneyAndForcaSave(int value) = 0;
};

} // namespace cafe
