#pragma once

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace cafe
{

/// The names in a database's list, as that list is whenever they are walked. It must not outlive the database, and a
/// walk fails if the list grows or shrinks under it.
class EntryNames
{
public:
    class Iterator
    {
    public:
        explicit Iterator(const EntryNames& names) : _names(&names), _count(names._count()) {}

        const std::string& operator*() const { return _names->_at(_index); }
        bool operator==(std::default_sentinel_t) const { return _index == _count; }
        Iterator& operator++()
        {
            if (_names->_count() != _count)
                throw std::logic_error("The entries were changed while they were being walked");
            ++_index;
            return *this;
        }

    private:
        const EntryNames* _names;
        std::size_t _count;
        std::size_t _index = 0;
    };

    template <class Item, class NameOf = std::identity>
    explicit EntryNames(const std::vector<Item>& list, NameOf nameOf = {})
        : _count([&list] { return list.size(); }),
          _at([&list, nameOf](std::size_t index) -> const std::string& { return std::invoke(nameOf, list.at(index)); })
    {
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<std::size_t()> _count;
    std::function<const std::string&(std::size_t)> _at;
};

/// The first item with that `Name`; null when there is none.
template <class Item> const Item* FindEntry(const std::vector<Item>& list, std::string_view name)
{
    for (const Item& item : list)
    {
        if (item.Name() == name)
            return &item;
    }
    return nullptr;
}

} // namespace cafe
