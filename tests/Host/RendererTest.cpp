/*
 * Draws small scenes into an offscreen context and checks single pixels of the result. A test adds
 * objects to the camera that the fixture has loaded, calls Draw, and reads colours with Pixel or
 * ColorAt. Both look at the picture that the last Draw stored, so a change to the scene needs
 * another Draw before it can be checked. Sprites come in through OnScreen, whose callback runs
 * while a frame is being collected.
 */
#include "Host/Renderer.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Outline.h"
#include "Engine/Graphics/Previews.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Templates.h"
#include "Host/OffscreenContext.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

constexpr Vec3 Red{255, 0, 0};
constexpr Vec3 Green{0, 255, 0};
constexpr Vec3 Blue{0, 0, 255};
constexpr Vec3 Black{0, 0, 0};

/// Real pictures, 90 by 160 pixels on black, from 14 metres away and 45 degrees above.
class RendererTest : public EngineTest
{
protected:
    RendererTest()
    {
        Engine::Current().ScreenSize.Set({90, 160});
        LoadObjects(R"([{"position": [0, 10, -10], "rotation": [45, 0, 0],
                         "components": {"Camera": {"Background": "#000000"}}}])");
    }

    /// Adds a box that shows exactly its colour.
    SceneObject& AddBox(std::string_view size, std::string_view color)
    {
        // The doubled braces are fmt's escapes for single ones. The size is pasted in as raw JSON,
        // so both "1" and "[30, 0, 30]" work, while the colour is put between quotes. Unlit keeps
        // light and shadow from changing the colour, which lets tests compare exactly.
        return *LoadObjects(fmt::format(R"([{{"components": {{"BoxRenderer": {{"Size": {},
            "Material": {{"type": "Material", "Color": "{}", "Unlit": true}}}}}}}}])",
                                        size, color))
                    .Roots()[0];
    }

    void OnScreen(const std::function<void(SpriteBatch&)>& add)
    {
        Graphics::Get().OnCollect.Subscribe(*this, [add](DrawList* list) {
            // A view with a subject belongs to a preview. Skipping it keeps these sprites out of
            // preview pictures.
            if (list->GetView().subject)
                return;
            list->Sprites.Begin(SpriteSpace::Screen);
            add(list->Sprites);
        });
    }

    FrameStatistics Draw()
    {
        const FrameStatistics statistics = _renderer.Draw();
        _picture = _renderer.ReadPicture();
        return statistics;
    }

    // Counts y from the bottom, whereas the bitmap's rows start at the top: in a picture 160 high,
    // y = 0 reads row 159.
    Vec3 Pixel(int x, int y) const { return _picture.At(x, _picture.size.y - 1 - y); }

    Vec3 ColorAt(Vec3 point) const
    {
        // Projects through the main camera as it stands now, so the camera must not move between
        // Draw and the check.
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
        return Pixel(pixel.x, pixel.y);
    }

private:
    // Declared before the renderer, so that it is built first and destroyed last.
    OffscreenContext _context;
    Renderer _renderer;
    Bitmap _picture;
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndAreTintedByTheSky)
{
    // The sun shines down and towards +x at 45 degrees, so the box, 2 high, throws its shadow over
    // the floor from x = 0.5 to x = 2.5. The point at 1.5 lies inside it, and the one at -1.5 is
    // on the sunny side.
    LoadObjects(R"([{"components": {"BoxRenderer": {"Size": [30, 0, 30]}, "Sunlight": {"Direction": [1, -1, 0]}}},
                    {"components": {"BoxRenderer": {"Size": [1, 2, 1]}}}])");
    Draw();
    const Vec3 sunny = ColorAt({-1.5f, 0, 0});
    const Vec3 shaded = ColorAt({1.5f, 0, 0});
    EXPECT_GT(sunny.r, shaded.r + 30);
    EXPECT_GT(shaded.b, shaded.r);
    EXPECT_THAT(ColorAt({0, 2, 0}), IsNear(sunny, 3)) << "a roof does not shade itself";
}

TEST_F(RendererTest, ManyDifferentModelsAreOneDrawCallAndOneForTheirShadows)
{
    for (const std::string& file : Assets::List("models/products", ".glb"))
        Templates::Get(file).Clone();
    Templates::Get("models/characters/hero.glb").Clone();
    // The count must not grow with the number of models: a single one that fell out of the batch
    // would raise it.
    EXPECT_EQ(Draw().drawCalls, 2);
}

TEST_F(RendererTest, MarkersLieOnTheGroundUnderMeshesAndTakeTheirOwnHue)
{
    AddBox("[30, 0, 30]", "#ffffff");
    // A negative scale on one axis turns the winding of the triangles round. The front face,
    // checked below at z = -0.5, must still be drawn, and the marker must not cover it.
    AddBox("1", "#0000ff").SetLocalScale({-1, 1, 1});
    auto& marker = *LoadObjects(R"([{"components": {"SpriteRenderer": {"Sprite": "textures/ui/white.png",
        "Color": "#ff0000", "Facing": "Floor", "Size": 4}}}])")
                        .Find<SpriteRenderer>();
    Draw();
    EXPECT_EQ(ColorAt({1.5f, 0, 1.5f}), Red);
    EXPECT_EQ(ColorAt({0, 0.2f, -0.5f}), Blue);

    // Red has hue 0, and a third of the colour circle further on is green.
    marker.Properties.SetFloat(PropertyBlock::IdOf("_Hue"), 1.0f / 3);
    Draw();
    EXPECT_THAT(ColorAt({1.5f, 0, 1.5f}), IsNear(Green, 3));
}

TEST_F(RendererTest, ASpriteShapeTakesAHueForItsEdgeAlone)
{
    // The bottom side of the triangle runs through the origin, so (0, 0, 0) lies on the edge
    // strip. At (0, 2, 0) the sides are more than a metre away, well clear of a strip 0.8 wide.
    auto& shape = *LoadObjects(R"([{"components": {"SpriteShapeRenderer": {"Points": [[-2, 0], [0, 5], [2, 0]],
        "FillSprite": "textures/ui/white.png", "EdgeSprite": "textures/ui/white.png", "EdgeWidth": 0.8,
        "Color": "#ff0000"}}}])")
                       .Find<SpriteShapeRenderer>();
    shape.Properties[SpriteShapeRenderer::EdgeSlot].SetFloat(PropertyBlock::IdOf("_Hue"), 2.0f / 3);
    Draw();
    EXPECT_EQ(ColorAt({0, 2, 0}), Red);
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Blue, 3));
}

TEST_F(RendererTest, ASkinnedMeshFollowsItsBlendShapeAndItsBones)
{
    auto& box = AddBox("[1, 0, 1]", "#ff0000").Get<BoxRenderer>();
    // Leaves the skinned copy as the sole thing drawn, so the origin can turn black.
    box.SetEnabled(false);
    // Half of each vertex follows bone 0, which stays, and half follows bone 1, which moves by 4
    // in x: together 2. The blend shape adds 4 in z at a weight of 50 percent, again 2. The square
    // therefore ends up around (2, 0, 2).
    box.Mesh->Skin.assign(4, {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}});
    box.Mesh->BindPoses.assign(2, Mat4(1));
    box.Mesh->BlendShape.assign(4, {0, 0, 4});
    auto& skinned = box.Object().Add<SkinnedMeshRenderer>();
    skinned.Mesh = box.Mesh;
    skinned.Material = box.Material;
    skinned.Bones = {SceneObject::Create("Still"), SceneObject::Create("Moved")};
    skinned.Bones[1]->SetPosition({4, 0, 0});
    skinned.BlendShapeWeight = 50;
    Draw();
    EXPECT_EQ(ColorAt({2, 0, 2}), Red);
    EXPECT_EQ(ColorAt({0, 0, 0}), Black);
}

TEST_F(RendererTest, AnOutlineSurroundsItsMeshWhileEnabled)
{
    auto& outline = AddBox("2", "#0000ff").Add<Outline>();
    outline.Color = {1, 0, 0};
    outline.Width = 0.8f;
    Draw();
    EXPECT_EQ(ColorAt({0, 1, 0}), Blue);
    // The box reaches to x = 1, so this point is a quarter of a metre outside it and can get its
    // colour from the outline alone.
    EXPECT_EQ(ColorAt({1.25f, 1, 0}), Red);

    outline.SetEnabled(false);
    Draw();
    EXPECT_EQ(ColorAt({1.25f, 1, 0}), Black);
}

TEST_F(RendererTest, TheSeeThroughSphereOpensOnlyWhatIsInFront)
{
    AddBox("1", "#0000ff");
    AddBox("[9, 5, 0.2]", "#ff0000").SetPosition({0, 0, -2});
    SceneObject& sphere = SceneObject::Create("Sphere");
    sphere.Add<SeeThroughSphere>();
    sphere.SetPosition({0, 0.5f, 0});
    // At scale zero the sphere opens nothing, and the red wall hides the blue box behind it.
    sphere.SetLocalScale(Vec3(0));
    Draw();
    EXPECT_EQ(ColorAt({0, 0.5f, 0}), Red);

    sphere.SetLocalScale(Vec3(2.5f));
    Draw();
    EXPECT_EQ(ColorAt({0, 0.5f, 0}), Blue);
    // Two metres to the side the wall must stay closed.
    EXPECT_EQ(ColorAt({2, 0.5f, 0}), Red);
}

TEST_F(RendererTest, SpritesAreUprightClippedAndBatchedEvenAfterTheAtlasHasFilledUp)
{
    constexpr int Side = 400;
    Bitmap redOverBlue{{Side, Side}, std::vector(Side * Side, Rgba(Blue, 255))};
    // Rows start at the top, so the first half of the pixels is the upper half of the picture. Red
    // above blue on the screen proves that it is upright.
    std::fill_n(redOverBlue.pixels.begin(), Side * Side / 2, Rgba(Red, 255));
    std::optional<Texture> sprite;
    OnScreen([&sprite](SpriteBatch& batch) {
        batch.AddRect({.color = {0, 1, 0}}, {{0, 0}, {90, 160}});
        // Cuts the sprite to x below 45 and y from 60 up. Of the four pixels checked, (20, 50) is
        // under the clip and (50, 90) to the right of it, so both show the green behind.
        batch.SetClip(Rect{{0, 60}, {45, 160}});
        batch.AddRect({.texture = &*sprite}, {{0, 0}, {90, 160}});
    });
    for (int frame = 0; frame < 20; ++frame)
    {
        // A new texture in each frame makes the atlas find room for another 400 by 400 pixels. The
        // callback holds the optional by reference, so it must have a value before Draw.
        sprite.emplace(redOverBlue);
        ASSERT_EQ(Draw().drawCalls, 1);
        ASSERT_THAT((std::array{Pixel(20, 90), Pixel(20, 70), Pixel(20, 50), Pixel(50, 90)}),
                    testing::ElementsAre(Red, Blue, Green, Green));
    }
}

TEST_F(RendererTest, PreviewsShowTheirSubjectOnAClearBackgroundAndOnlyLiveOnesFollowIt)
{
    SceneObject& model = AddBox("1", "#ff0000");
    auto& camera = SceneObject::Create("Preview").Add<PreviewCamera>();
    camera.Object().SetPosition({0, 0.5f, -5});
    camera.Subject = model;
    camera.Size = Vec2(32);
    OnScreen([&](SpriteBatch& batch) {
        batch.AddRect({.color = {0, 1, 0}}, {{0, 0}, {90, 40}});
        batch.AddRect({.texture = &camera.Picture()}, {{0, 0}, {40, 40}});
        batch.AddRect({.texture = &ModelPicture(model)}, {{50, 0}, {90, 40}});
    });
    Draw();
    // The centres of both previews show the model, and their corners let the green through. The
    // black at the end shows that the main view leaves the model out.
    EXPECT_THAT((std::array{Pixel(20, 20), Pixel(0, 0), Pixel(70, 20), Pixel(50, 0), ColorAt({0, 0.5f, 0})}),
                testing::ElementsAre(Red, Green, Red, Green, Black));

    model.SetPosition({9, 0, 0});
    Draw();
    // The camera stays where it was and now looks at empty space, while the picture from
    // ModelPicture still shows the box.
    EXPECT_EQ(Pixel(20, 20), Green);
    EXPECT_EQ(Pixel(70, 20), Red);
}

} // namespace
} // namespace cafe
