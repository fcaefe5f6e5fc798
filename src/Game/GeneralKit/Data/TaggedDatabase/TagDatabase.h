#pragma once

#include "Engine/Assets/Asset.h"

namespace cafe
{

template <class T> class ITaggedObject : public virtual Interface
{
public:
    virtual const std::string& Tag() const = 0;
    virtual const T& Value() const = 0;
};

/// Values by tag, with one parent to fall back on. One database of each `T` is the current one.
template <class T> class TagDatabase : public Asset
{
public:
    static inline Event<Ref<TagDatabase>> OnDatabaseChanged;

    static Ref<TagDatabase> CurrentInstance() { return _instance; }

    /// Rebuilds its table and its parent's, and tells the listeners, even if it is the current one already.
    static void SetCurrentInstance(TagDatabase& database)
    {
        _instance = database;
        if (TagDatabase* parent = database.InheritFrom())
            parent->ReinitializeDictionary();
        database.ReinitializeDictionary();
        OnDatabaseChanged.Raise(database);
    }

    /// Looks here and in the parent, but not in the parent's parent. For an unknown tag `result` becomes a default `T`.
    bool TryGetValue(std::string_view label, T& result)
    {
        const T* value = FindOwn(label);
        if (!value && InheritFrom())
            value = InheritFrom()->FindOwn(label);
        result = value ? *value : T{};
        return value != nullptr;
    }

protected:
    virtual TagDatabase* InheritFrom() const = 0;
    virtual std::vector<const ITaggedObject<T>*> GetAllValues() const = 0;

private:
    const T* FindOwn(std::string_view label)
    {
        if (!_dictionary)
            ReinitializeDictionary();
        const auto found = _dictionary->find(label);
        return found == _dictionary->end() ? nullptr : &found->second;
    }

    void ReinitializeDictionary()
    {
        _dictionary.emplace();
        for (const ITaggedObject<T>* value : GetAllValues())
        {
            if (value->Tag().empty())
                throw std::invalid_argument("A value has no tag");
            if (!_dictionary->try_emplace(value->Tag(), value->Value()).second)
                throw std::invalid_argument(fmt::format("The tag \"{}\" is used twice", value->Tag()));
        }
    }

    static inline Ref<TagDatabase> _instance;

    std::optional<std::map<std::string, T, std::less<>>> _dictionary;
};

} // namespace cafe
