#pragma once

#include "Engine/Storage/BinaryFiles.h"
#include "Game/GeneralKit/Data/ScriptableDatabase/EntryDatabase.h"

#include <set>

namespace cafe
{

/// A saved value for each name of an entry database. For any other name the `Try` forms answer false and the others
/// throw.
template <class T> class ISaveableDataProvider : public virtual IEntryDatabase
{
public:
    /// The name of every update, after the file has been written if that was asked for.
    virtual Stream<std::string> OnUpdated() const = 0;

    virtual bool TryGetSaveableData(const std::string& name, T& data) = 0;
    virtual bool TryUpdateSaveableData(const std::string& name, T data, bool save) = 0;
    virtual T GetSaveableData(const std::string& name) = 0;
    virtual void UpdateSaveableData(const std::string& name, T data, bool save) = 0;

    virtual void Save() = 0;
    /// Drops what has not been saved. Without a file, it writes an empty one.
    virtual bool Load() = 0;
};

/// Keeps its values in one binary file, which it loads on first use.
template <class T> class SaveableDataProvider final : public virtual ISaveableDataProvider<T>
{
public:
    class SaveableDataContainer
    {
    public:
        SaveableDataContainer() = default;
        SaveableDataContainer(std::string name, T data) : _name(std::move(name)), _data(std::move(data)) {}

        void Describe(Fields& fields) { DESCRIBE(fields, _name, _data); }
        const std::string& Name() const { return _name; }
        const T& SaveableData() const { return _data; }
        void Update(T data) { _data = std::move(data); }

    private:
        std::string _name;
        T _data{};
    };

    struct SaveableDataList
    {
        void Describe(Fields& fields) { DESCRIBE(fields, SaveableDataContainers); }

        std::vector<SaveableDataContainer> SaveableDataContainers;
    };

    /// Only the names that the database has now can be read and written.
    SaveableDataProvider(Ref<IEntryDatabase> database, std::string filename, T defaultValue)
        : _databae(std::move(database)), _filename(std::move(filename)), _defaultValue(std::move(defaultValue))
    {
        for (const std::string& name : _databae->GetAllEntries())
            _availableItems.insert(name);
    }

    EntryNames GetAllEntries() const override { return _databae->GetAllEntries(); }
    bool HasEntry(std::string_view name) const override { return _availableItems.contains(name); }
    Stream<std::string> OnUpdated() const override { return _onUpdated; }

    bool TryGetSaveableData(const std::string& name, T& data) override
    {
        LoadOnce();
        const SaveableDataContainer* container = HasEntry(name) ? FindContainer(name) : nullptr;
        data = container ? container->SaveableData() : _defaultValue;
        return HasEntry(name);
    }

    bool TryUpdateSaveableData(const std::string& name, T data, bool save) override
    {
        LoadOnce();
        if (!HasEntry(name))
            return false;
        if (SaveableDataContainer* container = FindContainer(name))
            container->Update(std::move(data));
        else
        {
            _saveableDataContainersDictionary[name] = Containers().size();
            Containers().emplace_back(name, std::move(data));
        }
        if (save)
            Save();
        _onUpdated.Raise(name);
        return true;
    }

    T GetSaveableData(const std::string& name) override
    {
        T data{};
        if (!TryGetSaveableData(name, data))
            ThrowUnknown(name);
        return data;
    }

    void UpdateSaveableData(const std::string& name, T data, bool save) override
    {
        if (!TryUpdateSaveableData(name, std::move(data), save))
            ThrowUnknown(name);
    }

    void Save() override
    {
        // Or an empty list would replace what the file holds.
        LoadOnce();
        BinaryFiles::Write(_filename, _saveableDataList);
    }

    bool Load() override
    {
        if (!BinaryFiles::Exists(_filename))
            BinaryFiles::Write(_filename, SaveableDataList{});
        _saveableDataList = BinaryFiles::Read<SaveableDataList>(_filename);
        _saveableDataContainersDictionary.clear();
        for (std::size_t i = 0; i < Containers().size(); ++i)
            _saveableDataContainersDictionary[Containers()[i].Name()] = i;
        _initialized = true;
        return true;
    }

private:
    [[noreturn]] static void ThrowUnknown(const std::string& name)
    {
        throw std::out_of_range("Can't find entry " + name);
    }

    void LoadOnce()
    {
        if (!_initialized)
            Load();
    }

    std::vector<SaveableDataContainer>& Containers() { return _saveableDataList.SaveableDataContainers; }

    SaveableDataContainer* FindContainer(const std::string& name)
    {
        const auto found = _saveableDataContainersDictionary.find(name);
        return found == _saveableDataContainersDictionary.end() ? nullptr : &Containers()[found->second];
    }

    Ref<IEntryDatabase> _databae;
    std::string _filename;
    T _defaultValue;
    SaveableDataList _saveableDataList;
    /// Places in the list. Of two containers named alike, the later one counts.
    std::map<std::string, std::size_t> _saveableDataContainersDictionary;
    Event<std::string> _onUpdated;
    std::set<std::string, std::less<>> _availableItems;
    bool _initialized = false;
};

} // namespace cafe
