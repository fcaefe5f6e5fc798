#pragma once

#include "Engine/Engine.h"

/// Looks through a list of view templates by class. A subclass counts, and no match answers null.
namespace cafe::ViewTemplates
{

template <class T, class Base> std::vector<T*> AllOf(const std::vector<Ref<Base>>& templates)
{
    std::vector<T*> matches;
    for (const Ref<Base>& view : templates)
    {
        if (T* match = dynamic_cast<T*>(view.Get()))
            matches.push_back(match);
    }
    return matches;
}

template <class T, class Base> T* FirstOf(const std::vector<Ref<Base>>& templates)
{
    const std::vector<T*> matches = AllOf<T>(templates);
    return matches.empty() ? nullptr : matches.front();
}

template <class T, class Base> T* AnyOf(const std::vector<Ref<Base>>& templates)
{
    const std::vector<T*> matches = AllOf<T>(templates);
    return matches.empty() ? nullptr : Random::Pick(matches);
}

} // namespace cafe::ViewTemplates
