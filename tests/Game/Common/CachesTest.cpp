/*
 * Checks the scene cache, the tagged asset cache, the root lookup and view cloning against small
 * JSON scenes and assets written by the tests. The fixture registers one scene under CachedView
 * and counts its preparations, so the tests can tell a cached scene from one loaded again. A Ref
 * that turns empty shows that a release destroyed its object.
 */
#include "Game/Common/Factory/ViewFactory.h"
#include "Game/Common/SceneManager/SceneCache.h"
#include "Game/Common/SceneManager/TaggedAssetCache.h"
#include "Game/PriceLevelData.h"
#include "Support/EngineTest.h"

namespace cafe
{

namespace
{

class CachedView final : public View
{
};
REGISTER_TYPE(CachedView);

class CachesTest : public EngineTest
{
protected:
    CachesTest()
    {
        // The view sits on the second root, so the lookup has to go past the first, which has no
        // component.
        WriteAsset("scenes/cached.json", R"({"objects": [{}, {"components": {"CachedView": {}}}]})");
        scenes.RegisterScene<CachedView>({"cached"});
        scenes.SetOnLoadAction([this](IView&) { return Prepare(); });
    }

    Task<> Prepare()
    {
        co_await NextFrame();
        ++prepared;
    }

    SceneCache<IView> scenes;
    int prepared = 0;
};

TEST_F(CachesTest, ASceneIsLoadedAndPreparedOnceUntilItIsReleased)
{
    EXPECT_THAT([&] { scenes.RegisterScene<CachedView>({"other"}); },
                FailsWith("Scene CachedView is already registered"));
    // Scenes are found by the exact type they were registered with: View, a base of CachedView, is
    // unknown.
    EXPECT_THROW(Await(scenes.GetSceneController<View>()), std::out_of_range);

    const Ref<CachedView> first = Await(scenes.GetSceneController<CachedView>());
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(first && first == Await(scenes.GetSceneController<CachedView>()));
    Await(scenes.ReleaseScene<CachedView>());
    EXPECT_FALSE(first);
    EXPECT_TRUE(Await(scenes.GetSceneController<CachedView>()));
    EXPECT_EQ(prepared, 2);
}

TEST_F(CachesTest, AMarkedSceneStays)
{
    // Marking twice must neither load a second copy nor prepare the scene again.
    Await(scenes.LoadAndMakeNonUnloadable<CachedView>());
    Await(scenes.LoadAndMakeNonUnloadable<CachedView>());
    Await(scenes.ReleaseScene<CachedView>());
    EXPECT_EQ(Scenes::FindAll<CachedView>().size(), 1u);
    EXPECT_EQ(prepared, 1);
}

TEST_F(CachesTest, AControllerIsTheOnlyOneOnARoot)
{
    // The view is on a child, not on a root, so TryGetRoot gives null where GetRoot throws; two
    // matching roots make even TryGetRoot throw.
    const Scene& nested = LoadObjects(R"([{"children": [{"components": {"CachedView": {}}}]}])");
    EXPECT_EQ(SceneHelper::TryGetRoot<IView>(nested), nullptr);
    EXPECT_THAT([&] { SceneHelper::GetRoot<IView>(nested); }, FailsWith("Can't find instance of type IView"));
    const Scene& twice = LoadObjects(R"([{"components": {"CachedView": {}}}, {"components": {"CachedView": {}}}])");
    EXPECT_THAT([&] { SceneHelper::TryGetRoot<IView>(twice); }, FailsWith("Found multiple instances of type IView"));
}

TEST_F(CachesTest, AnAssetIsFreedOnReleaseUnlessItIsMarked)
{
    WriteAsset("table.json", R"({"type": "PriceLevelData", "Data": [{"ProductName": "tea", "ProductPrice": 4}]})");
    TaggedAssetCache<PriceLevelData> assets;
    assets.RegisterAsset("prices", {"table"});
    EXPECT_THAT([&] { assets.RegisterAsset("prices", {}); }, FailsWith("Asset prices is already registered"));
    EXPECT_THROW(Await(assets.GetAsset("Prices")), std::out_of_range);

    Ref<PriceLevelData> table = Await(assets.GetAsset("prices"));
    EXPECT_EQ(table->Data.at(0).ProductPrice, 4);
    // The asset is still held, so a second request is finished at once, without a frame being run.
    EXPECT_TRUE(assets.GetAsset("prices").IsFinished());
    assets.ReleaseAsset("prices");
    EXPECT_FALSE(table);

    Await(assets.LoadAndMakeNonUnloadable("prices"));
    table = Await(assets.GetAsset("prices"));
    assets.ReleaseAsset("prices");
    EXPECT_TRUE(table);
}

TEST_F(CachesTest, AViewIsClonedWhereItsOriginalStands)
{
    // The original stands at (1, 0, 0) + (0, 2, 0) through its parent; the clone has no parent and
    // must hold that sum itself.
    const Scene& scene = LoadObjects(
        R"([{"position": [1, 0, 0], "children": [{"position": [0, 2, 0], "components": {"CachedView": {}}}]}])");
    const SceneObject& clone = ViewFactory().Create(*scene.Find<IView>())->ViewTransform();
    EXPECT_EQ(clone.Parent(), nullptr);
    EXPECT_EQ(clone.Position(), Vec3(1, 2, 0));
}

} // namespace

} // namespace cafe
