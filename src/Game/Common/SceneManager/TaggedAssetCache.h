/*
 * Maps tags to asset references and, once loaded, to the handles that the cache holds. A tag must
 * be registered before it is asked for; a marked tag ignores its release.
 */
#pragma once

#include "Engine/Assets/Asset.h"

#include <map>
#include <set>

namespace cafe
{

/// Loads assets on demand and keeps them by tag until they are released.
template <class T> class TaggedAssetCache final : public Owner
{
public:
    void RegisterAsset(const std::string& tag, AssetReference asset)
    {
        if (!_assets.try_emplace(tag, std::move(asset)).second)
            throw std::logic_error(fmt::format("Asset {} is already registered", tag));
    }

    // The tag is taken by value because the coroutine may still be waiting for the load when the
    // caller's string is gone.
    Task<Ref<T>> GetAsset(std::string tag)
    {
        if (const auto loaded = _loadedAssets.find(tag); loaded != _loadedAssets.end())
            co_return loaded->second.Get();
        co_return co_await LoadAsset(tag);
    }

    Task<> LoadAndMakeNonUnloadable(std::string tag)
    {
        // Marked before the wait, so a release that comes before this task resumes already has no
        // effect. The mark stays even if the load throws.
        _nonUnloadableAssets.insert(tag);
        co_await LoadAsset(tag);
    }

    void ReleaseAsset(const std::string& tag)
    {
        if (!_nonUnloadableAssets.contains(tag))
            UnloadAsset(tag);
    }

private:
    Task<Ref<T>> LoadAsset(std::string tag)
    {
        if (!_assets.contains(tag))
            throw std::out_of_range(fmt::format("Asset {} is not registered", tag));
        const AssetHandle<T> handle = co_await Assets::Load<T>(_assets.at(tag));
        // A tag that is loaded again has its handle replaced, as `LoadAndMakeNonUnloadable` does
        // not look for a loaded one first.
        _loadedAssets.insert_or_assign(tag, handle);
        co_return handle.Get();
    }

    // Drops only the cache's own handle; a tag that is not loaded is no error.
    void UnloadAsset(const std::string& tag) { _loadedAssets.erase(tag); }

    std::map<std::string, AssetReference> _assets;
    std::map<std::string, AssetHandle<T>> _loadedAssets;
    std::set<std::string> _nonUnloadableAssets;
};

} // namespace cafe
