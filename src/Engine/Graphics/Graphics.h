#pragma once

#include "Engine/Core/Engine.h"
#include "Engine/Core/LiveList.h"
#include "Engine/Graphics/DrawList.h"

namespace cafe
{

class Camera;
class PreviewCamera;
class Renderable;

/// Knows what there is to draw. It does nothing until a renderer asks, so a headless frame pays nothing for it.
class Graphics final : public Owner
{
public:
    static Graphics& Get() { return Engine::System<Graphics>(); }

    /// Fills the list with the screen's picture: the world as the main camera sees it, and the interface.
    void CollectScreen(DrawList& list);
    /// Fills a list that has been begun with what is in its view.
    void Collect(DrawList& list);

    /// Raised first for every picture, the screen's and each live preview's: the moment to pose what `Viewpoint::Sees`.
    Event<const Viewpoint*> OnPose;
    /// Raised next, for whatever is not a `Renderable` to add itself. Screen-space things belong only in a view
    /// without a `subject`.
    Event<DrawList*> OnCollect;
    /// Raised last. The list has its own copy of every pose, so what was posed may be put back.
    Event<> OnCollected;

    /// The running components, which enter themselves.
    LiveList<Renderable> Renderables;
    LiveList<Camera> Cameras;
    LiveList<PreviewCamera> PreviewCameras;
    LiveList<Sunlight> Suns;
    LiveList<SeeThroughSphere> SeeThroughSpheres;
};

} // namespace cafe
