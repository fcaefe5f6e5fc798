/*
 * Defines a tag database whose values are scene object templates. The base class reaches the
 * described entries and parent through two private overrides, to build its table and to fall back
 * on the parent.
 */
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/GeneralKit/Data/TaggedDatabase/TagDatabase.h"

namespace cafe
{

/// Templates by tag.
class SceneObjectTagDatabase final : public TagDatabase<Ref<SceneObject>>
{
public:
    class SceneObjectTagEntry final : public ITaggedObject<Ref<SceneObject>>
    {
    public:
        void Describe(Fields& fields) { DESCRIBE(fields, _tag, _value); }
        const std::string& Tag() const override { return _tag; }
        const Ref<SceneObject>& Value() const override { return _value; }

    private:
        std::string _tag;
        Ref<SceneObject> _value;
    };

    void Describe(Fields& fields) override;

private:
    TagDatabase* InheritFrom() const override { return _inheritFrom.Get(); }
    std::vector<const ITaggedObject<Ref<SceneObject>>*> GetAllValues() const override;

    // May be unset: the base class skips a null parent.
    Ref<SceneObjectTagDatabase> _inheritFrom;
    // Tags must be non-empty and unique, or building the table throws.
    std::vector<SceneObjectTagEntry> _values;
};

} // namespace cafe
