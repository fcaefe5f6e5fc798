/*
 * Supplies a tag database with its scene object entries, from which the base class builds its
 * lookup table.
 */
#include "Game/GeneralKit/Data/TaggedDatabase/SceneObjectTagDatabase.h"

namespace cafe
{

REGISTER_TYPE(SceneObjectTagDatabase);

void SceneObjectTagDatabase::Describe(Fields& fields)
{
    DESCRIBE(fields, _inheritFrom, _values);
}

std::vector<const ITaggedObject<Ref<SceneObject>>*> SceneObjectTagDatabase::GetAllValues() const
{
    // These point into `_values`, so they hold only until that vector changes.
    std::vector<const ITaggedObject<Ref<SceneObject>>*> values;
    for (const SceneObjectTagEntry& entry : _values)
        values.push_back(&entry);
    return values;
}

} // namespace cafe
