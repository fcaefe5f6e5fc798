#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/GeneralKit/Data/ScriptableDatabase/EntryNames.h"

namespace cafe
{

/// A list of names, which are compared exactly.
class IEntryDatabase : public virtual Interface
{
public:
    virtual EntryNames GetAllEntries() const = 0;
    virtual bool HasEntry(std::string_view name) const = 0;
};

/// An asset whose names a data provider can follow.
class AEntryDatabase : public Asset, public virtual IEntryDatabase
{
};

class EntryDatabase : public AEntryDatabase
{
public:
    void Describe(Fields& fields) override;

    EntryNames GetAllEntries() const override { return EntryNames(_entries); }
    bool HasEntry(std::string_view name) const override;

private:
    std::vector<std::string> _entries;
};

} // namespace cafe
