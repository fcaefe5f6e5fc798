/*
 * Makes object trees in passes, because fields may refer to objects that come later in the tree.
 * Build first makes the objects with their components and notes which fields are still unread,
 * then reads those fields through a context that resolves names against the finished tree, and
 * last calls OnLoaded. Copy works alike: it duplicates the tree while recording pairs of original
 * and copy, then copies the fields, turning references within the original into references within
 * the copy. Errors gain their field, object and file on the way out.
 */
#include "Engine/Scene/ObjectBuilder.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Engine.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Templates.h"

#include <algorithm>
#include <unordered_map>

namespace cafe
{
namespace
{

/// The assets that scenes hold in place, by their descriptions. Like any other they are made once, not on every load.
struct AssetsInPlace final : Owner
{
    // The key is the description's address, which works because descriptions are cached for the
    // whole run; an equal description at another address gets its own asset.
    std::unordered_map<const Json*, Owner*> made;
};

/// Resolves the names in one file's reference fields.
class SceneReadContext final : public AssetReadContext
{
public:
    explicit SceneReadContext(const SceneObject::List& roots) : _roots(roots) {}

    Owner& FindAsset(const Json& reference, WantedType type) override
    {
        if (!reference.IsObject())
            return AssetReadContext::FindAsset(reference, type);
        // This is a reference into the map. It stays valid if making the asset adds entries for
        // others, since a rehash does not move the elements of an unordered_map. If making it
        // throws, the entry stays null and the next load tries again.
        Owner*& asset = Engine::System<AssetsInPlace>().made[&reference];
        if (!asset)
            asset = &AssetReadContext::FindAsset(reference, type);
        return *asset;
    }

    Owner& FindInScene(const Json& reference, WantedType type) override
    {
        const std::string& path = reference.AsString();
        // Paths with these prefixes name a template or model, so they are not looked up among the
        // scene's objects.
        if (path.starts_with("templates/") || path.starts_with("models/"))
            return Templates::Get(path, type);
        return ObjectBuilder::PartOf(Follow(path), type);
    }

    std::vector<Owner*> FindAllInScene(const std::string& pattern, WantedType type) override
    {
        if (!pattern.ends_with("/*"))
            throw DataError("expected a list, or a name followed by \"/*\"");
        std::vector<Owner*> all;
        for (const auto& child : Follow(std::string_view(pattern).substr(0, pattern.size() - 2)).Children())
            all.push_back(&ObjectBuilder::PartOf(*child, type));
        return all;
    }

    SceneObject* reader = nullptr;

private:
    // Walks a path from the reader. In "Door/Handle", Door is sought outwards by Nearest and
    // Handle only beneath the Door found. In "../Door", the first piece moves to the parent, so
    // Door is then sought only beneath that parent; a leading "." likewise confines the search to
    // the reader's own descendants.
    SceneObject& Follow(std::string_view path) const
    {
        SceneObject* object = reader;
        bool first = true;
        for (const auto& piece : std::filesystem::path(path))
        {
            const std::string& name = piece.native();
            if (name == "..")
                object = object->Parent();
            else if (name != ".")
                object = first ? Nearest(name) : OnlyOne(object->Children(), name);
            if (!object)
                throw DataError(fmt::format("there is no object \"{}\"", path));
            first = false;
        }
        return *object;
    }

    // Searches beneath the reader, then tries the reader itself, then does the same for its parent
    // and so on up, with the file's roots last. The closest match wins over others further out,
    // but two equal matches in one step throw instead of widening the search.
    SceneObject* Nearest(std::string_view name) const
    {
        for (SceneObject* around = reader; around; around = around->Parent())
        {
            if (SceneObject* found = OnlyOne(around->Children(), name))
                return found;
            if (around->Name == name)
                return around;
        }
        return OnlyOne(_roots, name);
    }

    /// The one of that name among `objects`, else the one anywhere below them.
    static SceneObject* OnlyOne(const SceneObject::List& objects, std::string_view name)
    {
        SceneObject* found = nullptr;
        const auto consider = [&](SceneObject& object) {
            // The exchange keeps the latest match and returns the one before it, so a second match
            // throws.
            if (object.Name == name && std::exchange(found, &object))
                throw DataError(fmt::format("more than one object is called \"{}\" ({})", name, object.Path()));
        };
        for (const auto& object : objects)
            consider(*object);
        if (found)
            return found;
        // Deeper objects are considered only when no direct one matches, so a direct child called
        // "Lamp" hides any Lamps further down.
        for (const auto& object : objects)
            object->ForEachObject(std::ref(consider));
        return found;
    }

    const SceneObject::List& _roots;
};

std::string Whereabouts(const SceneObject& object, const Json& description)
{
    const Json* base = description.Find("template");
    return fmt::format("object \"{}\"{}", object.Path(), base ? fmt::format(" (a {})", base->AsString()) : "");
}

template <class T> T Plain(const Json& json)
{
    ReadContext context;
    T value{};
    Codec<T>::Read(value, json, context);
    return value;
}

} // namespace

SceneObject::List ObjectBuilder::Build(std::span<const Json> descriptions, std::string_view path)
{
    SceneObject::List roots;
    std::vector<Unread> unread;
    // Points into unread, which no longer grows once the objects are made. While it is null, an
    // error comes from the making of the objects.
    const Unread* current = nullptr;
    try
    {
        for (const Json& description : descriptions)
            roots.push_back(Make(description, nullptr, unread));

        SceneReadContext context(roots);
        // Objects and components all exist by now, so a field may refer to something further down
        // the file. The reader must be set for each item, as relative names start from it.
        for (const Unread& item : unread)
        {
            current = &item;
            context.reader = &item.component->Object();
            Fields fields = Fields::Of(*item.component);
            bool enabled = true;
            fields.Add("enabled", enabled);
            fields.Read(*item.fields, context);
            // The tree is still dormant, so this records the flag without running a hook.
            item.component->SetEnabled(enabled);
        }
        // A separate pass, so that OnLoaded can rely on the fields of other components in the file
        // as well as its own.
        for (const Unread& item : unread)
        {
            current = &item;
            item.component->OnLoaded();
        }
    }
    catch (const DataError& error)
    {
        const std::string file = fmt::format("{}{}", path, std::filesystem::path(path).has_extension() ? "" : ".json");
        // Make has already added the object to such an error, so only the file is missing.
        if (!current)
            throw error.Within(file);
        const Component& component = *current->component;
        throw error.Within(component.ClassName())
            .Within(Whereabouts(component.Object(), *current->description))
            .Within(file);
    }
    return roots;
}

std::unique_ptr<SceneObject> ObjectBuilder::Make(const Json& description, SceneObject* parent,
                                                 std::vector<Unread>& unread)
{
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->_parent = parent;
    try
    {
        // The name is set before anything else is read, so that an error further on can say which
        // object it concerns.
        if (const Json* name = description.Find("name"))
            object->Name = name->AsString();
        for (const Json::Member& member : description.Members())
            ReadMember(*object, member);
        if (const Json* components = description.Find("components"))
        {
            for (const auto& [type, fields] : components->Members())
            {
                auto component = Types::Cast<Component>(Types::Make(type));
                if (!component)
                    throw DataError(fmt::format("{} is not a component type", type));
                // The fields are only noted here, by pointer. The component stays put because its
                // object owns it, and the JSON lasts as long as the cached descriptions.
                unread.push_back({&object->Attach(std::move(component)), &fields, &description});
            }
        }
    }
    catch (const DataError& error)
    {
        throw error.Within(Whereabouts(*object, description));
    }

    // Must be settled before the children are made, since they derive theirs from it: under an
    // inactive parent, a child with "active" true still ends up inactive in the hierarchy.
    object->_activeInHierarchy = object->_active && (!parent || parent->_activeInHierarchy);
    if (const Json* children = description.Find("children"))
    {
        for (const Json& child : children->Items())
            object->_children.push_back(Make(child, object.get(), unread));
    }
    return object;
}

// Four names that Make or the expansion of templates deals with pass through unread. Any other
// unknown name throws, so a misspelt field fails the load.
void ObjectBuilder::ReadMember(SceneObject& object, const Json::Member& member)
{
    const auto& [name, value] = member;
    try
    {
        if (name == "position")
            object._localPosition = Plain<Vec3>(value);
        else if (name == "rotation")
            object._localRotation = Plain<Quat>(value);
        else if (name == "scale")
            object._localScale = Plain<Vec3>(value);
        else if (name == "active")
            object._active = value.AsBool();
        else if (name == "tag")
            object.Tag = value.AsString();
        else if (name == "layer")
            object.Layer = Layers::Require(value.AsString());
        else if (name != "name" && name != "template" && name != "components" && name != "children")
            throw DataError("there is no such field");
    }
    catch (const DataError& error)
    {
        throw error.Within(fmt::format("field \"{}\"", name));
    }
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& original)
{
    Copies copies;
    std::unique_ptr<SceneObject> copy = CopyTree(original, nullptr, copies);

    // Sorted by address only to be searched: the order of the work below is the tree's.
    Copies sorted = copies;
    std::sort(sorted.begin(), sorted.end());
    // Maps an owner in the original tree to its copy and leaves any other as it is, so a reference
    // to a sibling component leads to the copied sibling while one to an asset is shared. Null
    // sorts before real pointers, so the search lands on the pair with that address if there is
    // one.
    const CopyOf copyOf = [&sorted](Owner& owner) -> Owner& {
        const auto found = std::lower_bound(sorted.begin(), sorted.end(), Copies::value_type(&owner, nullptr));
        return found != sorted.end() && found->first == &owner ? *found->second : owner;
    };
    // Runs after the whole tree is copied, because a field may refer to an object that comes later
    // in it.
    for (const auto& [from, to] : copies)
    {
        if (auto* component = dynamic_cast<Component*>(to))
            Fields::Of(*component).CopyFrom(Fields::Of(static_cast<const Component&>(*from)), copyOf);
    }
    copy->ForEachComponent([](Component& component) { component.OnLoaded(); });
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyTree(const SceneObject& original, SceneObject* parent, Copies& copies)
{
    std::unique_ptr<SceneObject> copy(new SceneObject);
    copies.emplace_back(&original, copy.get());
    copy->Name = original.Name;
    copy->Tag = original.Tag;
    copy->Layer = original.Layer;
    copy->_parent = parent;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    copy->_active = original._active;
    copy->_activeInHierarchy = copy->_active && (!parent || parent->_activeInHierarchy);
    for (const auto& component : original._components)
    {
        // The enabled flag is handed over here because it is not among the component's described
        // fields; Build likewise adds it separately.
        Component& made = copy->Attach(Types::Cast<Component>(Types::MakeLike(*component)), component->IsEnabled());
        copies.emplace_back(component.get(), &made);
    }
    for (const auto& child : original._children)
        copy->_children.push_back(CopyTree(*child, copy.get(), copies));
    return copy;
}

Owner& ObjectBuilder::PartOf(SceneObject& object, WantedType type)
{
    if (type.accepts(object))
        return object;
    for (const auto& component : object.Components())
    {
        if (type.accepts(*component))
            return *component;
    }
    throw DataError(fmt::format("\"{}\" has no {}", object.Path(), type.name));
}

} // namespace cafe
