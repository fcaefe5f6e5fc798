/*
 * Draws random integers or floats between two stored bounds, optionally with a random sign. The
 * number type picks the branch at compile time.
 */
#pragma once

#include "Engine/Storage/Fields.h"
#include "Game/GeneralKit/Help/RandomHelp.h"
#include "Game/GeneralKit/Help/Wrapping.h"

namespace cafe
{

/// Two bounds, both included, to draw values from.
template <OneOf<int, float> T> class NumberRange
{
public:
    NumberRange() = default;
    NumberRange(T min, T max) : _min(min), _max(max) {}

    void Describe(Fields& fields) { DESCRIBE(fields, _min, _max); }
    T Min() const { return _min; }
    T Max() const { return _max; }

    T Randomized() const
    {
        // `Random::Int` leaves out its upper bound, so 1 to 6 asks for 1 to 7. The addition wraps
        // if the maximum is the largest int.
        if constexpr (std::same_as<T, int>)
            return Random::Int(_min, Wrapping::Add(_max, 1));
        else
            return Random::Float(_min, _max);
    }

    /// The value is drawn first, then its sign.
    T RandomizedRandomSign() const
    {
        const T value = Randomized();
        // The smallest int has no positive counterpart, so multiplying it by -1 wraps.
        if constexpr (std::same_as<T, int>)
            return Wrapping::Multiply(value, RandomHelp::Sign());
        else
            return value * static_cast<float>(RandomHelp::Sign());
    }

private:
    T _min = 0;
    T _max = 0;
};

using FloatRange = NumberRange<float>;
using IntRange = NumberRange<int>;

} // namespace cafe
