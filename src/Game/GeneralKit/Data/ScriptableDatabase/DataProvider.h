#pragma once

#include "Game/GeneralKit/Data/ScriptableDatabase/EntryDatabase.h"

#include <set>

namespace cafe
{

/// A value for each name of an entry database. Of two entries named alike, the first answers.
template <class T> class IDataProvider : public virtual IEntryDatabase
{
public:
    /// Without such an entry, `data` becomes a default `T`.
    virtual bool TryGetData(std::string_view name, T& data) const = 0;
    virtual T GetData(std::string_view name) const = 0;
};

template <class T> class ADataProvider : public Asset, public virtual IDataProvider<T>
{
public:
    class ItemDefinition
    {
    public:
        ItemDefinition() = default;
        ItemDefinition(std::string name, T data) : _name(std::move(name)), _data(std::move(data)) {}

        void Describe(Fields& fields) { DESCRIBE(fields, _name, _data); }
        const std::string& Name() const { return _name; }
        const T& Data() const { return _data; }

    private:
        std::string _name;
        T _data{};
    };

    void Describe(Fields& fields) override { DESCRIBE(fields, _database, _entries); }
    void OnLoaded() override { UpdateEntries(); }

    const Ref<AEntryDatabase>& Database() const { return _database; }

    /// These two ask the database, and throw without one.
    EntryNames GetAllEntries() const override { return _database->GetAllEntries(); }
    bool HasEntry(std::string_view name) const override { return _database->HasEntry(name); }

    bool TryGetData(std::string_view name, T& data) const override
    {
        const ItemDefinition* entry = FindEntry(_entries, name);
        data = entry ? entry->Data() : T{};
        return entry != nullptr;
    }

    T GetData(std::string_view name) const override
    {
        if (const ItemDefinition* entry = FindEntry(_entries, name))
            return entry->Data();
        throw std::out_of_range(fmt::format("Can't find entry for {}", name));
    }

    /// Drops the entries whose names have left the database, and appends empty ones for its new names.
    void UpdateEntries()
    {
        std::erase_if(_entries,
                      [this](const ItemDefinition& entry) { return !_database || !_database->HasEntry(entry.Name()); });
        if (!_database)
            return;
        std::set<std::string> old;
        for (const ItemDefinition& entry : _entries)
            old.insert(entry.Name());
        for (const std::string& name : _database->GetAllEntries())
        {
            if (!old.contains(name))
                _entries.emplace_back(name, T{});
        }
    }

private:
    Ref<AEntryDatabase> _database;
    std::vector<ItemDefinition> _entries;
};

} // namespace cafe
