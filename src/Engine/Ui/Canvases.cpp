/*
 * Keeps screen and world canvases in separate lists, and lays them out and paints them when the
 * engine's events call for it. A walk starts with `RootNode`, which arranges the canvas, and
 * `ChildNode` then derives each child from a copy of its parent's node, so that fading, clipping
 * and touch blocking add up on the way down.
 */
#include "Engine/Ui/Canvases.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Ui/Arranger.h"
#include "Engine/Ui/PointerRouter.h"
#include "Engine/Ui/UiPainter.h"

#include <algorithm>

namespace cafe
{

Rect UiNode::VisibleArea() const
{
    const Rect bounds = BoundsOf(area, object->WorldMatrix());
    return clip ? bounds.Intersection(*clip) : bounds;
}

Canvases& Canvases::Get()
{
    return Engine::System<Canvases>();
}

Canvases::Canvases()
{
    PointerRouter::Get();
    Engine::Current().On(Phase::Layout).Subscribe(*this, [this] { _onScreen.ForEach(Arranger::ArrangeIfDue); });
    // A new screen size marks no canvas as due, so this arranges them all regardless.
    Engine::Current().ScreenSize.Changes().Subscribe(*this, [this] { _onScreen.ForEach(Arranger::Arrange); });
    Graphics::Get().OnCollect.Subscribe(*this, [this](DrawList* list) { Draw(*list); });
}

void Canvases::Add(Lifetime& lifetime, Canvas& canvas)
{
    (canvas.IsOnScreen() ? _onScreen : _inWorld).Add(lifetime, canvas);
}

// Alphas multiply, so 0.5 inside 0.5 gives 0.25, and one group that lets touches through does so
// for all below it. An empty result ends the walk for the whole branch.
std::optional<UiNode> Canvases::WithOwnGroup(UiNode node)
{
    if (const auto* group = FindEnabled<CanvasGroup>(*node.object))
    {
        node.alpha *= Clamp01(group->Alpha);
        node.blocksTouches &= group->BlocksTouches;
    }
    return node.alpha > 0 ? std::optional(node) : std::nullopt;
}

std::optional<UiNode> Canvases::RootNode(Canvas& canvas)
{
    std::optional<UiNode> root = WithOwnGroup({.object = &canvas.Object()});
    if (!root)
        return {};
    // After the fade check, so that an invisible canvas costs no layout, and before its area is
    // read.
    Arranger::Arrange(canvas);
    root->area = canvas.LocalArea();
    if (canvas.IsOnScreen())
        root->clip = Rect{{0, 0}, Engine::Current().ScreenSize.Value()};
    return root;
}

std::optional<UiNode> Canvases::ChildNode(const UiNode& parent, SceneObject& child)
{
    if (!child.IsActive() || child.Find<Canvas>())
        return {};
    UiNode node = parent;
    node.object = &child;
    node.area = Arranger::LaidOutArea(child, parent.area);
    // The parent's clip area limits its children, not itself. `VisibleArea` already includes the
    // parent's clip, so nested ones can only narrow it.
    if (parent.clip && FindEnabled<ClipArea>(*parent.object))
        node.clip = parent.VisibleArea();
    return WithOwnGroup(node);
}

void Canvases::Walk(const std::optional<UiNode>& node, const Visit& visit)
{
    if (!node)
        return;
    visit(*node);
    for (const auto& child : node->object->Children())
        Walk(ChildNode(*node, *child), visit);
}

void Canvases::WalkScreen(const Visit& visit)
{
    std::vector<Canvas*> sorted;
    _onScreen.ForEach([&sorted](Canvas& canvas) { sorted.push_back(&canvas); });
    // Stable, so that canvases of equal order keep their order in the list.
    std::ranges::stable_sort(sorted, {}, &Canvas::SortingOrder);
    for (Canvas* canvas : sorted)
        Walk(RootNode(*canvas), visit);
}

void Canvases::WalkWorld(const Visit& visit)
{
    _inWorld.ForEach([&visit](Canvas& canvas) { Walk(RootNode(canvas), visit); });
}

void Canvases::Draw(DrawList& list)
{
    // A view with a subject gets no interface.
    if (list.GetView().subject)
        return;
    const auto paint = [&list](Canvas& canvas) { UiPainter::Paint(canvas, list); };
    _inWorld.ForEach(paint);
    _onScreen.ForEach(paint);
}

} // namespace cafe
