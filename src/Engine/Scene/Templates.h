#pragma once

#include "Engine/Scene/SceneObject.h"

/// A template, "templates/NAME.json", is one object described as in a scene:
///
///     { "name": "Table1", "template": "templates/props/table",
///       "position": [2, 0, 5], "rotation": [0, 90, 0], "scale": 1, "active": true, "tag": "Floor", "layer": "Default",
///       "components": { "BoxCollider": { "Size": [1, 1, 1], "enabled": false }, "Unwanted": null },
///       "overrides": { "Top/Plate": { "active": false } },
///       "children": [ ... ] }
///
/// Every member is optional. With "template" (another template, or a model file) the rest is laid over a copy of it:
/// fields are merged, children are added, and "overrides" does the same to the objects inside it. A component with
/// "replaces": "Other" takes over the place and fields of the template's `Other`.
///
/// A reference field holds "." for its own object, a template's path, or a name. A name means the nearest object called
/// so: among the children, then anywhere below, then the same from each ancestor in turn. It may go on downwards
/// ("Table1/Seat") or start with "../"; in a list field, "Points/*" means all the children of Points.
namespace cafe::Templates
{

/// The dormant original that clones are made from; it lasts for the run and none of its hooks ever runs.
SceneObject& Get(std::string_view path);
/// The original itself, or the component of its root, whichever is of the wanted type.
Owner& Get(std::string_view path, WantedType type);

template <class T> T& Get(std::string_view path)
{
    return dynamic_cast<T&>(Get(path, WantedType::Of<T>()));
}

/// A scene file with its templates filled in. Cached.
const Json& ExpandedScene(std::string_view path);

/// Lets files of some kind (models) serve as templates, by describing one as an object. Call it from a static
/// initialiser.
using Describer = Json (*)(std::string_view path);
bool RegisterSource(std::string_view extension, Describer describer);

} // namespace cafe::Templates
