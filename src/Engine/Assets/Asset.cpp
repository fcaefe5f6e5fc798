/*
 * Finds, loads and shares assets by path, from JSON descriptions or through importers chosen by
 * file extension. The functions in Assets check the type wanted and pass the work to one store per
 * engine, which caches parsed documents and loaded assets. Loading is recursive, since reading the
 * fields of one asset can ask for others, and a mark on each entry stops circles. Get keeps an
 * asset for the life of the store, while Hold leaves its lifetime to the callers.
 */
#include "Engine/Assets/Asset.h"

#include "Engine/Core/Engine.h"
#include "Engine/Reactive/Timers.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Storage/Files.h"

#include <set>

namespace cafe
{
namespace
{

std::map<std::string, Assets::Importer, std::less<>>& Importers()
{
    // Created on the first call, so importers can register from static initialisers in whatever
    // order those run.
    static std::map<std::string, Assets::Importer, std::less<>> importers;
    return importers;
}

std::pair<std::string_view, std::string_view> SplitPart(std::string_view path)
{
    // "models/characters/clips.glb#walk" gives the file and "walk"; without a mark the part is
    // empty. Both are views into the argument and must not outlive it.
    const auto mark = path.find('#');
    return {path.substr(0, mark), mark == std::string_view::npos ? "" : path.substr(mark + 1)};
}

std::string ExtensionOf(std::string_view file)
{
    return std::filesystem::path(file).extension().string();
}

std::optional<std::filesystem::path> TryLocate(std::string_view file)
{
    // The folders are tried in order, so a file in an earlier one hides its namesake in a later
    // one. Errors from the file system count as not found.
    for (const auto& folder : Engine::Current().Settings().assetFolders)
    {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / file, error))
            return folder / file;
    }
    return std::nullopt;
}

template <class T> T& Checked(T& asset, std::string_view path, WantedType type)
{
    if (!type.accepts(asset))
        throw DataError(fmt::format("{} is a {}, not a {}", path, asset.ClassName(), type.name));
    return asset;
}

} // namespace

class AssetStore final : public Owner
{
public:
    const Json& Document(std::string_view path)
    {
        // Takes the path without extension or part and parses each document once. The returned
        // reference stays good, as a map does not move its elements and nothing is erased here.
        if (const auto found = _documents.find(path); found != _documents.end())
            return found->second;
        const std::string file = fmt::format("{}.json", path);
        const std::string text = Files::Read(Assets::Locate(file)).value_or("");
        try
        {
            return _documents.emplace(path, Json::Parse(text)).first->second;
        }
        catch (const DataError& error)
        {
            throw error.Within(file);
        }
    }

    Asset& Get(std::string_view path)
    {
        std::shared_ptr<Asset> asset = Hold(path);
        // Hold has made the entry, so the lookup succeeds. The strong pointer stored here is what
        // makes it sound to return a plain reference.
        return *(_entries.find(path)->second.kept = std::move(asset));
    }

    std::shared_ptr<Asset> Hold(std::string_view path)
    {
        // The iterator is used again after Load, which may add entries for other assets; inserting
        // into a map leaves it valid.
        auto entry = _entries.find(path);
        if (entry == _entries.end())
            entry = _entries.emplace(path, Entry()).first;
        // Succeeds while someone still holds the asset. Once the last holder lets go, the next
        // call loads it afresh.
        if (auto loaded = entry->second.held.lock())
            return loaded;
        // Finding the mark already set means this call comes from within the loading of the same
        // path. The throw happens before the guard below exists, so the outer load keeps its mark.
        if (std::exchange(entry->second.loading, true))
            throw DataError(fmt::format("{} refers to itself", path));
        // Clears the mark after a failure too, so that a later call can try again.
        const Finally done([entry] { entry->second.loading = false; });
        std::shared_ptr<Asset> asset = Load(path);
        entry->second.held = asset;
        return asset;
    }

    // The vector holds pointers, so the returned reference survives its growth.
    Asset& Keep(std::unique_ptr<Asset> asset) { return *_unnamed.emplace_back(std::move(asset)); }

    static std::unique_ptr<Asset> Build(Json description, std::string_view path)
    {
        auto asset = Types::Cast<Asset>(Types::Make(description.At("type").AsString()));
        if (!asset)
            throw DataError(fmt::format("{} is not an asset type", description.At("type").Dump()));
        // The type has served to choose the class and is removed before the fields are read, which
        // is why the description is taken by value.
        description.Erase("type");
        // Set ahead of the fields and OnLoaded, so that both run with the path in place.
        asset->_path = path;
        AssetReadContext context;
        Fields::Of(*asset).Read(description, context);
        asset->OnLoaded();
        return asset;
    }

private:
    struct Entry
    {
        std::weak_ptr<Asset> held;
        std::shared_ptr<Asset> kept;
        bool loading = false;
    };

    std::shared_ptr<Asset> Load(std::string_view path)
    {
        // No extension means JSON. For "a/b#c" the entry c is built from the document if that has
        // no "type"; otherwise a/b is loaded whole and asked for its part c, as is done for an
        // imported file.
        const auto [file, part] = SplitPart(path);
        // A JSON file with a "type" is one asset, which may have parts; any other holds several.
        if (ExtensionOf(file).empty() && (part.empty() || !Document(file).Find("type")))
            return LoadDescribed(path);
        if (part.empty())
            return Import(file);
        const std::shared_ptr<Asset> whole = Hold(file);
        // The result points at the part but shares ownership of the whole, so holding one part
        // keeps the entire asset alive.
        if (Asset* found = whole->FindPart(part))
            return {whole, found};
        throw DataError(fmt::format("{} has no part \"{}\"", file, part));
    }

    std::unique_ptr<Asset> LoadDescribed(std::string_view path)
    {
        const auto [file, part] = SplitPart(path);
        const Json& document = Document(file);
        try
        {
            return Build(part.empty() ? document : document.At(part), path);
        }
        catch (const DataError& error)
        {
            // The rest of the path is empty or the mark with its part, so the error names
            // "a/b.json#c".
            throw error.Within(fmt::format("{}.json{}", file, path.substr(file.size())));
        }
    }

    static std::unique_ptr<Asset> Import(std::string_view file)
    {
        const auto located = Assets::Locate(file);
        try
        {
            const auto importer = Importers().find(ExtensionOf(file));
            if (importer == Importers().end())
                throw DataError("files of this kind cannot be loaded");
            std::unique_ptr<Asset> asset = importer->second(located);
            asset->_path = file;
            return asset;
        }
        catch (const DataError& error)
        {
            throw error.Within(file);
        }
    }

    std::map<std::string, Json, std::less<>> _documents;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::unique_ptr<Asset>> _unnamed;
};

void Codec<AssetReference>::Read(AssetReference& value, const Json& json, ReadContext&)
{
    const std::string_view file = SplitPart(json.AsString()).first;
    // Called for its exception alone: a missing file is reported when the reference is read,
    // without loading the asset. Whether the part exists is not checked here.
    Assets::Locate(ExtensionOf(file).empty() ? fmt::format("{}.json", file) : std::string(file));
    value.path = json.AsString();
}

Owner& AssetReadContext::FindAsset(const Json& reference, WantedType type)
{
    // A string names a shared asset, while an object describes one on the spot. The latter has no
    // entry to be found by, so the store takes ownership, and reading the description again builds
    // another.
    if (!reference.IsObject())
        return Assets::Get(reference.AsString(), type);
    return Checked(Assets::Keep(AssetStore::Build(reference, "")), "this", type);
}

Owner& AssetReadContext::FindInScene(const Json& reference, WantedType type)
{
    return Templates::Get(reference.AsString(), type);
}

namespace Assets
{

std::filesystem::path Locate(std::string_view file)
{
    if (auto located = TryLocate(file))
        return *std::move(located);
    throw DataError(fmt::format("there is no file {}", file));
}

bool Exists(std::string_view file)
{
    return TryLocate(file).has_value();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    // The set sorts the names and merges a file that occurs in several folders.
    std::set<std::string> files;
    for (const auto& root : Engine::Current().Settings().assetFolders)
    {
        std::error_code missing;
        // With an error code, a folder that is missing under this root gives an empty range
        // instead of an exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing))
        {
            // Extensions are compared with their dot, as in ".json". Names are made relative to
            // the root, so they can be passed to Locate.
            if (entry.path().extension() == extension)
                files.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {files.begin(), files.end()};
}

const Json& Document(std::string_view path)
{
    return Engine::System<AssetStore>().Document(path);
}

Asset& Get(std::string_view path, WantedType type)
{
    // The store loads and keeps the asset before the type is checked, so a request for the wrong
    // type throws but leaves it loaded.
    return Checked(Engine::System<AssetStore>().Get(path), path, type);
}

std::shared_ptr<Asset> Hold(std::string_view path, WantedType type)
{
    std::shared_ptr<Asset> asset = Engine::System<AssetStore>().Hold(path);
    Checked(*asset, path, type);
    return asset;
}

Asset& Keep(std::unique_ptr<Asset> asset)
{
    return Engine::System<AssetStore>().Keep(std::move(asset));
}

Stream<> detail::LoadingPause()
{
    return NextFrame();
}

Lifetime& detail::StoreLifetime()
{
    return Engine::Current();
}

bool RegisterImporter(std::string_view extension, Importer importer)
{
    // The extension includes its dot, to match ExtensionOf. A second importer for the same
    // extension is not stored, and the result is then false.
    return Importers().emplace(extension, importer).second;
}

} // namespace Assets
} // namespace cafe
