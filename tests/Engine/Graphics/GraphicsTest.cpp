/*
 * Checks the way from scene to picture: projection between world and screen, the choice of meshes
 * to draw, the cutting of sliced sprites and the refusal of a bad image. The tests read the view,
 * the draw list and the sprite batch directly, so no pixels are compared.
 */
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

using GraphicsTest = EngineTest;

TEST_F(GraphicsTest, ScreenPointsAgreeWithThePictureOnAnyScreen)
{
    LoadObjects(R"([{"position": [-5, 12, -8], "rotation": [50, 32, 0], "components": {"Camera": {}}}])");
    const Camera& camera = *Camera::Main();
    const Vec3 point(1, 0.5f, 2);
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1280, 720), glm::ivec2(768, 1024)})
    {
        // The same camera must follow each new size, portrait or landscape.
        Engine::Current().ScreenSize.Set(size);
        const Vec3 onScreen = camera.WorldToScreen(point);
        const Vec4 clip = camera.GetView().worldToClip * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is shifted to 0 to 1 and scaled to pixels: 0 on a
        // width of 540 becomes 270. The third number carries w, the depth that ScreenToWorld needs
        // to find the point again.
        EXPECT_THAT(onScreen, IsNear(Vec3((Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(size), clip.w), 0.01f));
        EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point, 0.001f));
        EXPECT_THAT(camera.RayThrough(onScreen), IsNear(Normalized(point - camera.Object().Position()), 0.001f));
    }
}

TEST_F(GraphicsTest, TheListHoldsWhatIsInViewAndWhatCastsAShadowIntoIt)
{
    // The camera looks straight down and the light travels towards +x. Both tall boxes stand
    // outside the view, but only the one at -7 throws its shadow into it. The preview's subject
    // belongs to another picture and must be left out.
    LoadObjects(R"([
        {"position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {}, "Sunlight": {"Direction": [1, -1, 0]}}},
        {"name": "Floor", "components": {"BoxRenderer": {"Size": [9, 0, 9]}}},
        {"name": "Crate", "components": {"BoxRenderer": {"Size": 1}}},
        {"name": "Hidden", "active": false, "components": {"BoxRenderer": {"Size": 1}}},
        {"name": "Sunward", "position": [-7, 0, 0], "components": {"BoxRenderer": {"Size": [1, 5, 1]}}},
        {"name": "Leeward", "position": [7, 0, 0], "components": {"BoxRenderer": {"Size": [1, 5, 1]}}},
        {"name": "Model", "components": {"BoxRenderer": {"Size": 1}}},
        {"components": {"PreviewCamera": {"Subject": "Model"}}}])");
    DrawList list;
    Graphics::Get().CollectScreen(list);

    std::vector<std::string> found;
    for (const MeshDraw& draw : list.Meshes())
        found.push_back(draw.renderer->Object().Name + (draw.visible ? " seen" : "") +
                        (draw.castsShadow ? " casts" : ""));
    // Order counts here. The flat floor is seen but casts no shadow.
    EXPECT_THAT(found, testing::ElementsAre("Floor seen", "Crate seen casts", "Sunward casts"));
}

TEST_F(GraphicsTest, SlicesKeepTheirBorderUntilThereIsNoRoom)
{
    const Texture& pad = Assets::Get<Texture>("textures/zones/pad.png");
    ASSERT_EQ(pad.Border(), Vec4(64));
    const auto cornerCell = [&pad](Vec2 size) {
        SpriteBatch batch;
        batch.Begin(SpriteSpace::Screen);
        batch.AddSliced({.texture = &pad}, {{}, size});
        // Corner 2 of the first fan is the inner point where the border ends. Its place in the
        // texture stays at a quarter, whatever the size drawn: 64 of 256 pixels.
        const SpriteCorner inner = batch.CornersOf(batch.FansOf(batch.Groups()[0])[0])[2];
        EXPECT_EQ(inner.uv, Vec2(0.25f));
        return Vec2(inner.position);
    };
    EXPECT_EQ(cornerCell({1000, 300}), Vec2(64));
    // Two borders of 64 need 128 but the height is 40, so they shrink to 64 * 40 / 128 = 20. The
    // width shrinks alike, which keeps the corner square.
    EXPECT_EQ(cornerCell({1000, 40}), Vec2(20));
}

TEST_F(GraphicsTest, AFileThatIsNoPictureFailsTheLoad)
{
    WriteAsset("textures/broken.png", "not a picture");
    EXPECT_THAT([] { Assets::Get<Texture>("textures/broken.png"); }, FailsWith("textures/broken.png"));
}

} // namespace
} // namespace cafe
