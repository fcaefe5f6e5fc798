#pragma once

#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// Makes dormant object trees, from expanded descriptions or from other trees.
class ObjectBuilder
{
public:
    /// The descriptions are cached ones, which last for the run. Throws a `DataError` that names file, object and
    /// field.
    static SceneObject::List Build(std::span<const Json> descriptions, std::string_view path);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    /// The object itself or its first component of the wanted type; throws a `DataError` when there is neither.
    static Owner& PartOf(SceneObject& object, WantedType type);

private:
    struct Unread
    {
        Component* component;
        const Json* fields;
        const Json* description;
    };

    using Copies = std::vector<std::pair<const Owner*, Owner*>>;

    static std::unique_ptr<SceneObject> Make(const Json& description, SceneObject* parent, std::vector<Unread>& unread);
    static void ReadMember(SceneObject& object, const Json::Member& member);
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, SceneObject* parent, Copies& copies);
};

} // namespace cafe
