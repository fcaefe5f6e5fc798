#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace cafe
{

/// A small seeded generator that draws the same numbers on every platform. The game draws from `Random`; only what
/// must not disturb the game's sequence (particles, the driver's monkey) keeps a source of its own.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// From `from` up to but excluding `to`; `from` when the range is empty. A reversed range is drawn downwards.
    int Int(int from, int to);
    /// Both ends included.
    float Float(float from, float to);

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The game's one random source.
namespace Random
{

int Int(int from, int to);
float Float(float from = 0, float to = 1);

template <class List> decltype(auto) Pick(List& list)
{
    if (std::empty(list))
        throw std::out_of_range("There is nothing to pick from");
    return list[Int(0, static_cast<int>(std::size(list)))];
}

} // namespace Random

} // namespace cafe
