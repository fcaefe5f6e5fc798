/*
 * Looks tutorials up by tag and fills the loader's asset cache from the database. Initialize
 * registers a reference for each tag and leaves the loading to LoadByTag.
 */
#include "Game/Core/Loaders/TutorialLoader.h"

#include "Engine/Graphics/Texture.h"

namespace cafe
{

REGISTER_TYPE(Tutorial);
REGISTER_TYPE(TutorialDatabase);

void TutorialStep::Describe(Fields& fields)
{
    DESCRIBE(fields, Text, Image);
}

std::vector<std::string> TutorialDatabase::GetAllTags() const
{
    // Sized up front because transform writes over existing elements and does not append.
    std::vector<std::string> tags(_tutorials.size());
    std::ranges::transform(_tutorials, tags.begin(), &Entry::Tag);
    return tags;
}

const AssetReference& TutorialDatabase::GetTutorialByTag(std::string_view tag) const
{
    // The search is linear and stops at the first match, so of two entries with one tag the later
    // is never returned.
    const auto entry = std::ranges::find(_tutorials, tag, &Entry::Tag);
    if (entry == _tutorials.end())
        throw std::out_of_range(fmt::format("Can't find tutorial with tag {}", tag));
    return entry->Tutorial;
}

Task<> TutorialLoader::Initialize()
{
    _initialized.RequireNotYet();
    _assetCache = Own<TaggedAssetCache<Tutorial>>();
    for (const std::string& tag : _tutorialDatabase.GetAllTags())
        _assetCache->RegisterAsset(tag, _tutorialDatabase.GetTutorialByTag(tag));
    _initialized.Complete();
    co_return;
}

} // namespace cafe
