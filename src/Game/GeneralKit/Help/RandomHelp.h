#pragma once

#include "Engine/Core/Random.h"

#include <numeric>
#include <utility>
#include <vector>

namespace cafe::RandomHelp
{

/// 1 or -1.
inline int Sign()
{
    return Random::Int(0, 2) == 1 ? 1 : -1;
}

/// Swaps each element with one drawn from the whole list, so some orders are a little likelier than others.
template <class List> List& Shuffle(List& list)
{
    for (auto& element : list)
        std::swap(element, Random::Pick(list));
    return list;
}

/// 0 to `length` - 1, shuffled.
inline std::vector<int> Range(int length)
{
    if (length < 0)
        throw std::length_error("An array cannot have a negative length");
    std::vector<int> indices(length);
    std::iota(indices.begin(), indices.end(), 0);
    Shuffle(indices);
    return indices;
}

} // namespace cafe::RandomHelp
