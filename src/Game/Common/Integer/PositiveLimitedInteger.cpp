/*
 * Changes a count and its limit, testing each request before anything is written. `Decrease`
 * leaves the test against zero to `Set`.
 */
#include "Game/Common/Integer/PositiveLimitedInteger.h"

#include "Game/GeneralKit/Help/Wrapping.h"

#include <algorithm>

namespace cafe
{

namespace
{

int NotNegative(int value)
{
    if (value < 0)
        throw std::invalid_argument("Value < 0");
    return value;
}

} // namespace

bool PositiveLimitedInteger::Increase(int value)
{
    const int sum = Wrapping::Add(_current.Value(), NotNegative(value));
    // Refused as a whole, not cut: with 8 of 10, adding 3 leaves 8.
    if (sum > _max.Value())
        return false;
    _current.Set(std::max(sum, 0));
    return true;
}

bool PositiveLimitedInteger::Decrease(int value)
{
    // Taking 5 from 2 gives -3, which `Set` refuses, so the count stays 2.
    return Set(Wrapping::Subtract(_current.Value(), NotNegative(value)));
}

bool PositiveLimitedInteger::Set(int value)
{
    if (value < 0)
        return false;
    _current.Set(std::min(value, _max.Value()));
    return true;
}

bool PositiveLimitedInteger::SetMax(int value)
{
    if (value < 0)
        return false;
    _max.Set(value);
    // Lowering the limit from 10 to 4 cuts a count of 7 to 4; raising it leaves the count alone.
    _current.Set(std::min(_current.Value(), value));
    return true;
}

} // namespace cafe
