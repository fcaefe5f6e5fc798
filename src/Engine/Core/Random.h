#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace cafe
{

/// A small seeded generator that draws the same numbers on every platform. The game draws from `Random`, and how people
/// look from its lane `Random::Looks`, on the same seed; what must not disturb the game's sequence and is no part of
/// the game (particles, the driver's monkey) keeps a source of its own.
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

namespace detail
{

template <class List, class Draw> decltype(auto) PickWith(List& list, Draw draw)
{
    if (std::empty(list))
        throw std::out_of_range("There is nothing to pick from");
    return list[draw(0, static_cast<int>(std::size(list)))];
}

} // namespace detail

/// The game's one random source.
namespace Random
{

int Int(int from, int to);
float Float(float from = 0, float to = 1);

template <class List> decltype(auto) Pick(List& list)
{
    return detail::PickWith(list, Int);
}

} // namespace Random

/// The same source's lane for what only decides how somebody looks, such as the hat a guest comes in. It draws from the
/// game's seed apart from the rest, so that dressing somebody never changes what the game draws next.
namespace Random::Looks
{

int Int(int from, int to);

template <class List> decltype(auto) Pick(List& list)
{
    return detail::PickWith(list, Int);
}

} // namespace Random::Looks

} // namespace cafe
