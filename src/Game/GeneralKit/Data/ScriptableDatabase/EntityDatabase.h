#pragma once

#include "Game/GeneralKit/Data/ScriptableDatabase/EntryDatabase.h"

namespace cafe
{

/// An entry database whose own list pairs each name with a value. Of two entries named alike, the first answers.
template <class T> class IEntityDatabase : public virtual IEntryDatabase
{
public:
    /// Without such an entry, `entity` becomes a default `T`.
    virtual bool TryGetEntity(std::string_view name, T& entity) const = 0;
    virtual T GetEntity(std::string_view name) const = 0;
};

template <class T> class AEntityDatabase : public AEntryDatabase, public virtual IEntityDatabase<T>
{
public:
    class ItemDefinition
    {
    public:
        void Describe(Fields& fields) { DESCRIBE(fields, _name, _entity); }
        const std::string& Name() const { return _name; }
        const T& Entity() const { return _entity; }

    private:
        std::string _name;
        T _entity{};
    };

    void Describe(Fields& fields) override { DESCRIBE(fields, _entries); }

    EntryNames GetAllEntries() const override { return EntryNames(_entries, &ItemDefinition::Name); }
    bool HasEntry(std::string_view name) const override { return FindEntry(_entries, name) != nullptr; }

    bool TryGetEntity(std::string_view name, T& entity) const override
    {
        const ItemDefinition* entry = FindEntry(_entries, name);
        entity = entry ? entry->Entity() : T{};
        return entry != nullptr;
    }

    T GetEntity(std::string_view name) const override
    {
        if (const ItemDefinition* entry = FindEntry(_entries, name))
            return entry->Entity();
        throw std::out_of_range(fmt::format("Can't find entity {}", name));
    }

private:
    std::vector<ItemDefinition> _entries;
};

} // namespace cafe
