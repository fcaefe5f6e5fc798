/*
 * Answers name checks by scanning the list from the front, so a check slows as the list grows.
 */
#include "Game/GeneralKit/Data/ScriptableDatabase/EntryDatabase.h"

#include <algorithm>

namespace cafe
{

REGISTER_TYPE(EntryDatabase);

void EntryDatabase::Describe(Fields& fields)
{
    DESCRIBE(fields, _entries);
}

bool EntryDatabase::HasEntry(std::string_view name) const
{
    return std::find(_entries.begin(), _entries.end(), name) != _entries.end();
}

} // namespace cafe
