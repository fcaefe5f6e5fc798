/*
 * Fills a draw list with one picture. `CollectScreen` takes the view from the main camera, or a
 * view with an empty frustum when none runs, so that the interface is still gathered. Both ways
 * end in `Collect`, which needs a list that has been begun.
 */
#include "Engine/Graphics/Graphics.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderable.h"

namespace cafe
{
namespace
{

/// Behind the interface while no camera runs.
constexpr Color EmptyBackground{0.62f, 0.84f, 0.96f};

} // namespace

void Graphics::CollectScreen(DrawList& list)
{
    if (const Camera* camera = Camera::Main())
    {
        Lighting light;
        // With several suns the last one visited wins; with none the default lighting stays.
        Suns.ForEach([&light](const Sunlight& sun) { light = sun.Light; });
        list.Begin(camera->GetView(), light, camera->Background);
        SeeThroughSpheres.ForEach([&list](const SeeThroughSphere& sphere) {
            list.SeeThrough = Vec4(sphere.Object().Position(), sphere.Object().WorldScale().x / 2);
        });
        return Collect(list);
    }
    Viewpoint blind;
    // At least one pixel a side, so that a ratio of the two cannot divide by zero.
    blind.size = glm::max(Engine::Current().ScreenSize.Value(), 1);
    blind.frustum = Frustum::Empty();
    list.Begin(blind, {}, EmptyBackground);
    Collect(list);
}

void Graphics::Collect(DrawList& list)
{
    OnPose.Raise(&list.GetView());
    Renderables.ForEach([&list](const Renderable& renderable) { renderable.Draw(list); });
    OnCollect.Raise(&list);
    OnCollected.Raise();
    // Sorted last, since the renderables and the `OnCollect` handlers may both have added groups.
    list.Sprites.Sort(list.GetView().rotation * Axis::Forward);
}

} // namespace cafe
