/*
 * Draws numbers by stepping a 64-bit state and scaling the mixed result to a range. The free
 * functions forward to the current engine's two sources.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Engine.h"

namespace cafe
{

// SplitMix64.
std::uint32_t RandomSource::Next()
{
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomSource::Int(int from, int to)
{
    const std::int64_t span = std::int64_t{to} - from;
    // Scales the draw to below the span: for (0, 6), a draw of 2^31 gives 3. For (5, 2) the
    // results are 5, 4 and 3.
    const auto steps = static_cast<std::int64_t>((Next() * static_cast<std::uint64_t>(std::abs(span))) >> 32);
    return static_cast<int>(span < 0 ? from - steps : from + steps);
}

float RandomSource::Float(float from, float to)
{
    // Dividing by the largest draw lets the share reach 1, so `to` can come up.
    const double share = Next() / static_cast<double>(UINT32_MAX);
    return static_cast<float>(from + (static_cast<double>(to) - from) * share);
}

int Random::Int(int from, int to)
{
    return Engine::Current().GetRandom().Int(from, to);
}

float Random::Float(float from, float to)
{
    return Engine::Current().GetRandom().Float(from, to);
}

int Random::Looks::Int(int from, int to)
{
    return Engine::Current().GetLooksRandom().Int(from, to);
}

} // namespace cafe
