#pragma once

#include "Game/Common/SceneManager/TaggedAssetCache.h"
#include "Game/Core/Services/Initialization.h"

namespace cafe
{

class Texture;

/// One page of the tutorial popup.
struct TutorialStep
{
    void Describe(Fields& fields);

    /// A term; any other text is shown as it stands.
    std::string Text;
    Ref<Texture> Image;
};

class Tutorial final : public Asset
{
public:
    void Describe(Fields& fields) override { DESCRIBE(fields, _tutorialSteps); }

    const std::vector<TutorialStep>& TutorialSteps() const { return _tutorialSteps; }

private:
    std::vector<TutorialStep> _tutorialSteps;
};

/// Names the tutorials by tag, without loading them.
class TutorialDatabase final : public Asset
{
public:
    static constexpr const char* FirstLevelTag = "FirstLevel";

    void Describe(Fields& fields) override { DESCRIBE(fields, _tutorials); }

    std::vector<std::string> GetAllTags() const;
    const AssetReference& GetTutorialByTag(std::string_view tag) const;

private:
    struct Entry
    {
        void Describe(Fields& fields) { DESCRIBE(fields, Tag, Tutorial); }

        std::string Tag;
        AssetReference Tutorial;
    };

    std::vector<Entry> _tutorials;
};

/// Keeps a tutorial in memory from its first load until its release.
class ITutorialLoader : public virtual Interface
{
public:
    virtual Task<> Initialize() = 0;
    virtual Task<Ref<Tutorial>> LoadByTag(std::string tag) = 0;
    virtual void Release(const std::string& tag) = 0;
};

class TutorialLoader final : public virtual ITutorialLoader, public Owner
{
public:
    explicit TutorialLoader(TutorialDatabase& tutorialDatabase) : _tutorialDatabase(tutorialDatabase) {}

    Task<> Initialize() override;
    Task<Ref<Tutorial>> LoadByTag(std::string tag) override { co_return co_await Cache().GetAsset(tag); }
    void Release(const std::string& tag) override { Cache().ReleaseAsset(tag); }

private:
    TaggedAssetCache<Tutorial>& Cache() const { return *_initialized.Checked(_assetCache); }

    TutorialDatabase& _tutorialDatabase;
    Owned<TaggedAssetCache<Tutorial>> _assetCache;
    Initialization _initialized;
};

} // namespace cafe
