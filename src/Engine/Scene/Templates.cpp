/*
 * Turns template and scene files into complete JSON descriptions, and builds one original object
 * per template for cloning. Expanding a description copies its expanded base, lays its own members
 * over the copy and expands its children in the same way. Both results are cached by path in a
 * TemplateStore, and paths under way are marked so that a cycle throws instead of recursing
 * without end.
 */
#include "Engine/Scene/Templates.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Engine.h"
#include "Engine/Scene/ObjectBuilder.h"

#include <set>

namespace cafe
{
namespace
{

// The local static is made on first use, so static initialisers in other source files can register
// whatever order they run in.
std::map<std::string, Templates::Describer>& Sources()
{
    static std::map<std::string, Templates::Describer> sources;
    return sources;
}

std::string_view NameOf(const Json& object)
{
    const Json* name = object.IsObject() ? object.Find("name") : nullptr;
    return name && name->IsString() ? std::string_view(name->AsString()) : "";
}

void MergeFields(Json& fields, const Json& changes)
{
    for (const auto& [name, value] : changes.Members())
    {
        Json& field = fields[name];
        // Objects merge member by member: {"x": 1, "y": 2} changed by {"x": 5} gives {"x": 5, "y":
        // 2}. Other values, lists included, are replaced whole, and so is an object when the
        // change has a "type".
        if (field.IsObject() && value.IsObject() && !value.Find("type"))
            MergeFields(field, value);
        else
            field = value;
    }
}

void MergeComponents(Json& components, const Json& changes)
{
    for (const auto& [type, fields] : changes.Members())
    {
        if (fields.IsNull())
        {
            components.Erase(type);
            continue;
        }
        if (const Json* replaced = fields.Find("replaces"))
        {
            components.At(replaced->AsString());
            // Renaming in place keeps the position and the fields, which the merge below then
            // changes: {"Box": {"Size": 1}} with {"Ball": {"replaces": "Box", "Radius": 2}}
            // becomes {"Ball": {"Size": 1, "Radius": 2}}.
            for (Json::Member& component : components.Members())
                component.name = component.name == replaced->AsString() ? type : component.name;
        }
        Json& component = components[type];
        MergeFields(component, fields);
        component.Erase("replaces");
    }
}

Json* FindDescribed(Json& object, std::string_view name)
{
    Json* children = object.Find("children");
    if (!children)
        return nullptr;
    for (Json& child : children->Items())
    {
        if (NameOf(child) == name)
            return &child;
    }
    for (Json& child : children->Items())
    {
        if (Json* found = FindDescribed(child, name))
            return found;
    }
    return nullptr;
}

Json& OverriddenIn(Json& object, std::string_view path)
{
    const auto slash = path.find('/');
    // Each step may skip levels: "Top/Plate" finds Top anywhere below the object, then Plate
    // anywhere below Top. When a later step fails, the message holds just the rest of the path.
    Json* found = FindDescribed(object, path.substr(0, slash));
    if (!found)
        throw DataError(fmt::format("there is no object \"{}\" to override", path));
    return slash == std::string_view::npos ? *found : OverriddenIn(*found, path.substr(slash + 1));
}

class TemplateStore final : public Owner
{
public:
    SceneObject& Original(std::string_view path)
    {
        if (const auto found = _originals.find(path); found != _originals.end())
            return *found->second;
        const auto building = Enter(_building, path);
        SceneObject::List roots = ObjectBuilder::Build(std::span(&Expanded(path), 1), path);
        return *_originals.emplace(path, std::move(roots.front())).first->second;
    }

    const Json& ExpandedScene(std::string_view path)
    {
        return Cached(path, [this](const Json& document) {
            Json scene = document;
            for (auto& [name, value] : scene.Members())
            {
                if (name == "isLevel")
                    value.AsBool();
                else if (name != "objects")
                    throw DataError(fmt::format("a scene has no member \"{}\"", name));
            }
            for (Json& object : scene["objects"].Items())
                object = Expand(object);
            return scene;
        });
    }

private:
    using Paths = std::set<std::string, std::less<>>;

    /// Marks a file as under way for as long as the answer lives, which is how a cycle is noticed.
    static Finally<std::function<void()>> Enter(Paths& paths, std::string_view path)
    {
        // A repeated path inserts nothing and throws, so the outer mark stays. If a uses b and b
        // uses a, the second request for a finds it still marked. The iterator stays valid while
        // other paths come and go.
        const auto [entry, isNew] = paths.emplace(path);
        if (!isNew)
            throw DataError(fmt::format("{} refers to itself", path));
        return Finally<std::function<void()>>([&paths, entry = entry] { paths.erase(entry); });
    }

    const Json& Cached(std::string_view path, const std::function<Json(const Json&)>& expand)
    {
        if (const auto found = _expanded.find(path); found != _expanded.end())
            return found->second;
        const auto source = Sources().find(std::filesystem::path(path).extension().string());
        // The extension is looked up with its leading dot. A describer's answer is stored as it
        // is, without going through `expand`.
        if (source != Sources().end())
            return _expanded.emplace(path, source->second(path)).first->second;

        const auto expanding = Enter(_expanding, path);
        const Json& document = Assets::Document(path);
        try
        {
            // Stored once complete, so a failure caches nothing. References handed out earlier
            // stay valid as the map grows.
            return _expanded.emplace(path, expand(document)).first->second;
        }
        catch (const DataError& error)
        {
            throw error.Within(fmt::format("{}.json", path));
        }
    }

    const Json& Expanded(std::string_view path)
    {
        return Cached(path, [this](const Json& document) { return Expand(document); });
    }

    Json Expand(const Json& description)
    {
        try
        {
            const Json* base = description.Find("template");
            // The base is copied, so laying changes over it leaves the cached one as it was for
            // other users.
            Json object = base ? Expanded(base->AsString()) : Json(Json::Object());
            LayOver(object, description);
            return object;
        }
        catch (const DataError& error)
        {
            throw error.Within(fmt::format("object \"{}\"", NameOf(description)));
        }
    }

    void LayOver(Json& object, const Json& changes)
    {
        for (const auto& [name, value] : changes.Members())
        {
            if (name == "components")
            {
                object[name].Members();
                MergeComponents(object[name], value);
            }
            else if (name == "children")
            {
                // Children are appended to those of the template, even when a name is already
                // there; changing an existing child takes an override.
                for (const Json& child : value.Items())
                    object[name].Items().push_back(Expand(child));
            }
            else if (name != "overrides")
                object[name] = value;
        }
        // Handled after the loop, so an override also reaches children that this same description
        // adds, wherever it stands among the members.
        if (const Json* overrides = changes.Find("overrides"))
        {
            for (const auto& [path, value] : overrides->Members())
            {
                if (value.Find("template"))
                    throw DataError(fmt::format("the override of \"{}\" cannot change its template", path));
                LayOver(OverriddenIn(object, path), value);
            }
        }
    }

    std::map<std::string, Json, std::less<>> _expanded;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> _originals;
    // Kept apart from _building because Original marks a path as building and then expands that
    // same path; with one shared set, that would look like a cycle.
    Paths _expanding;
    Paths _building;
};

} // namespace

SceneObject& Templates::Get(std::string_view path)
{
    return Engine::System<TemplateStore>().Original(path);
}

Owner& Templates::Get(std::string_view path, WantedType type)
{
    return ObjectBuilder::PartOf(Get(path), type);
}

const Json& Templates::ExpandedScene(std::string_view path)
{
    return Engine::System<TemplateStore>().ExpandedScene(path);
}

bool Templates::RegisterSource(std::string_view extension, Describer describer)
{
    // False when the extension already has a describer; the first one stays.
    return Sources().emplace(extension, describer).second;
}

} // namespace cafe
