#pragma once

#include "Engine/Core/Lifetime.h"

#include <vector>

namespace cafe
{

/// The things that an engine system looks after (enabled colliders, agents, renderers), in order of arrival. An item
/// leaves when the lifetime it came with ends. Items may come and go during a walk; newcomers wait for the next one.
template <class T> class LiveList
{
public:
    LiveList() = default;
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

    void Add(Lifetime& lifetime, T& item)
    {
        if (_entries.size() == _entries.capacity())
            Sweep();
        _entries.push_back({Subscription(new Membership).Until(lifetime), &item});
    }

    template <class Visit> void ForEach(Visit&& visit)
    {
        bool anyGone = false;
        {
            ++_walks;
            const Finally leave([this] { --_walks; });
            for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
            {
                if (_entries[i].membership.IsActive())
                    visit(*_entries[i].item);
                else
                    anyGone = true;
            }
        }
        if (anyGone)
            Sweep();
    }

private:
    struct Membership final : Binding
    {
    };

    struct Entry
    {
        Subscription membership;
        T* item;
    };

    void Sweep()
    {
        if (_walks == 0)
            std::erase_if(_entries, [](const Entry& entry) { return !entry.membership.IsActive(); });
    }

    std::vector<Entry> _entries;
    int _walks = 0;
};

} // namespace cafe
