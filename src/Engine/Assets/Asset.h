#pragma once

#include "Engine/Assets/Types.h"
#include "Engine/Storage/Fields.h"
#include "Engine/Tasks/Task.h"

#include <filesystem>

namespace cafe
{

/// Data that is loaded once and shared: a configuration, a texture, a model, a sound.
///
/// A path without an extension names a JSON file that holds {"type": "Class", fields...}. A file without a "type" holds
/// several of those by name, reached as "config/products#orange". A field may also hold its asset in place.
class Asset : public Owner
{
public:
    virtual void Describe(Fields&) {}
    /// Runs once the fields are read. A `DataError` out of it fails the load.
    virtual void OnLoaded() {}
    /// What "path#name" stands for, in an asset that has parts.
    virtual Asset* FindPart(std::string_view) { return nullptr; }

    const std::string& Path() const { return _path; }

private:
    friend class AssetStore;

    std::string _path;
};

/// Keeps a loaded asset in memory until it is released.
template <class T> class AssetHandle
{
public:
    AssetHandle() = default;
    AssetHandle(T& asset, std::shared_ptr<void> hold) : _asset(asset), _hold(std::move(hold)) {}

    const Ref<T>& Get() const { return _asset; }
    bool IsValid() const { return _hold != nullptr; }
    void Release() { *this = {}; }

private:
    Ref<T> _asset;
    std::shared_ptr<void> _hold;
};

/// A field that names an asset without loading it.
struct AssetReference
{
    std::string path;
};

template <> struct Codec<AssetReference>
{
    static void Read(AssetReference& value, const Json& json, ReadContext& context);
};

/// Reads asset and scene files: unknown fields are errors, and assets can be referred to.
class AssetReadContext : public ReadContext
{
public:
    AssetReadContext() { refusesUnknownFields = true; }

    Owner& FindAsset(const Json& reference, WantedType type) override;
    /// Only templates can be reached from an asset.
    Owner& FindInScene(const Json& reference, WantedType type) override;
};

/// Paths are relative to the asset folder. Every failure is a `DataError` that names the file.
namespace Assets
{

/// The file of a path, given with its extension.
std::filesystem::path Locate(std::string_view file);
bool Exists(std::string_view file);
/// The files with an extension anywhere under a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// A parsed JSON file, named without its extension, and cached.
const Json& Document(std::string_view path);

Asset& Get(std::string_view path, WantedType type);
std::shared_ptr<Asset> Hold(std::string_view path, WantedType type);
/// Keeps an asset made in code until the end of the run.
Asset& Keep(std::unique_ptr<Asset> asset);

/// Loads at once; the asset stays until the end of the run.
template <std::derived_from<Asset> T> T& Get(std::string_view path)
{
    return static_cast<T&>(Get(path, WantedType::Of<T>()));
}

namespace detail
{
Stream<> LoadingPause();

template <class T> Task<AssetHandle<T>> Load(Lifetime&, std::string path)
{
    co_await LoadingPause();
    const std::shared_ptr<Asset> hold = Hold(path, WantedType::Of<T>());
    co_return AssetHandle<T>(static_cast<T&>(*hold), hold);
}

Lifetime& StoreLifetime();
} // namespace detail

/// Loads over a frame. The asset goes with its last handle, unless a field or `Get` has asked for it too.
template <std::derived_from<Asset> T> Task<AssetHandle<T>> Load(const AssetReference& reference)
{
    return detail::Load<T>(detail::StoreLifetime(), reference.path);
}

/// Teaches the store a kind of file, such as ".png". Call it from a static initialiser.
using Importer = std::unique_ptr<Asset> (*)(const std::filesystem::path& file);
bool RegisterImporter(std::string_view extension, Importer importer);

} // namespace Assets

} // namespace cafe
