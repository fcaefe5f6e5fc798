#pragma once

#include "Engine/Core/Random.h"

#include <algorithm>
#include <utility>
#include <vector>

/// Whatever answers an element throws `std::out_of_range` when there is none.
namespace cafe::ListHelper
{

template <class List> decltype(auto) GetLast(List& list)
{
    return list.at(list.size() - 1);
}

template <class List> auto GetAndRemoveLast(List& list)
{
    typename List::value_type last = std::move(GetLast(list));
    list.pop_back();
    return last;
}

/// For a list that serves as a set in the order of first insertion.
template <class T> void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& element)
{
    if (std::find(list.begin(), list.end(), element) == list.end())
        list.push_back(element);
}

template <class T> std::size_t TotalCount(const std::vector<std::vector<T>>& lists)
{
    std::size_t total = 0;
    for (const auto& list : lists)
        total += list.size();
    return total;
}

template <class T> std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& arrays)
{
    std::vector<T> joined;
    joined.reserve(TotalCount(arrays));
    for (const auto& array : arrays)
        joined.insert(joined.end(), array.begin(), array.end());
    return joined;
}

template <class List> decltype(auto) GetRandom(List& list)
{
    return Random::Pick(list);
}

/// One of all the lists' elements, each as likely as any other, and the list that it is in.
template <class T> std::pair<T, const std::vector<T>&> SelectRandomFromLists(const std::vector<std::vector<T>>& lists)
{
    std::size_t index = Random::Int(0, static_cast<int>(TotalCount(lists)));
    for (const auto& list : lists)
    {
        if (index < list.size())
            return {list[index], list};
        index -= list.size();
    }
    throw std::out_of_range("There is nothing to pick from");
}

/// The index and value of the first of the largest elements.
template <class T> std::pair<int, T> GetMax(const std::vector<T>& values)
{
    const auto index = static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
    return {index, values.at(index)};
}

} // namespace cafe::ListHelper
