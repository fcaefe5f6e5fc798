#pragma once

#include "Engine/Core/Owner.h"
#include "Engine/Reactive/Property.h"

#include <limits>

namespace cafe
{

/// A count from zero to a limit. Each operation answers false, and changes nothing, when it is refused.
class ILimitedIntegerContainer : public virtual Interface
{
public:
    virtual const Property<int>& Current() const = 0;
    virtual const Property<int>& Max() const = 0;

    /// These two refuse to pass the limit or zero, and throw for a negative value.
    virtual bool Increase(int value) = 0;
    virtual bool Decrease(int value) = 0;

    /// These two refuse a negative value, and cut the count down to the limit.
    virtual bool Set(int value) = 0;
    virtual bool SetMax(int value) = 0;
};

class PositiveLimitedInteger final : public virtual ILimitedIntegerContainer
{
public:
    /// The start values are taken as they are.
    explicit PositiveLimitedInteger(int current = 0, int max = std::numeric_limits<int>::max())
        : _current(current), _max(max)
    {
    }

    const Property<int>& Current() const override { return _current; }
    const Property<int>& Max() const override { return _max; }

    bool Increase(int value) override;
    bool Decrease(int value) override;
    bool Set(int value) override;
    bool SetMax(int value) override;

private:
    Property<int> _current;
    Property<int> _max;
};

} // namespace cafe
