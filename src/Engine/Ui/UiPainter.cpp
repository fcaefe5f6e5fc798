/*
 * Draws a canvas by walking its node tree depth first, each object's graphics before its children.
 * Paint skips a world canvas that is out of view, opens the sprite batch in the right space and
 * starts the walk. bend and tint go down by value, so a change reaches an object's descendants but
 * not its siblings; _tint and _control hold the state of the object being painted.
 */
#include "Engine/Ui/UiPainter.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Ui/Arranger.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Controls.h"

namespace cafe
{
namespace
{

constexpr Color DisabledTint{0.84f, 0.82f, 0.8f, 1};
/// No canvas in the world reaches farther from its object, in metres.
constexpr float WorldReach = 4;
/// A label sticks out of its rectangle a little, in pixels.
constexpr float Overhang = 32;

Mat4 About(Vec3 point, Quat rotation, float scale)
{
    // Keeps the point in place: with a scale of 0.9 and a point at 100 the shift is 10, and 10 +
    // 90 is 100 again.
    return ComposeMatrix(point - rotation * point * scale, rotation, Vec3(scale));
}

} // namespace

void UiPainter::Paint(Canvas& canvas, DrawList& list)
{
    const SceneObject& object = canvas.Object();
    if (!canvas.IsOnScreen() && !list.GetView().Sees(object, WorldReach))
        return;
    const std::optional<UiNode> root = Canvases::RootNode(canvas);
    if (!root)
        return;

    Mat4 bend(1);
    if (canvas.IsOnScreen())
        list.Sprites.Begin(SpriteSpace::Screen, canvas.SortingOrder);
    else
    {
        const SpriteSpace space = canvas.OnTop ? SpriteSpace::WorldOverlay : SpriteSpace::World;
        list.Sprites.Begin(space, canvas.SortingOrder, object.Position());
        // Cancels the object's own rotation, so that after its world matrix only the camera's is
        // left.
        if (canvas.FacesCamera)
            bend = About(object.Position(), list.GetView().rotation * glm::inverse(object.Rotation()), 1);
    }
    UiPainter(list.Sprites).PaintTree(*root, bend, {});
}

void UiPainter::PaintTree(const UiNode& node, Mat4 bend, Color tint)
{
    const SceneObject& object = *node.object;
    _control = FindEnabled<Control>(object);
    if (_control && _control->IsPressed())
        bend *= About(object.ToWorld(Vec3(node.area.Center(), 0)), Quat(), _control->PressedScale);
    // Replaces the tint instead of multiplying it, so nested disabled controls do not darken
    // twice.
    if (_control && !_control->IsInteractable() && _control->TakesTouches())
        tint = DisabledTint;

    const auto isInView = [&] {
        return !node.clip ||
               !BoundsOf(node.area, object.WorldMatrix()).Inset(Vec4(-Overhang)).Intersection(*node.clip).IsEmpty();
    };
    for (const auto& component : object.Components())
    {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // Only the graphic is skipped: children are still walked, as they may lie outside this
        // area.
        if (!graphic || !graphic->IsEnabled() || !isInView())
            continue;
        _tint = tint.WithAlpha(tint.a * node.alpha);
        _batch.SetTransform(bend * object.WorldMatrix());
        _batch.SetClip(node.clip);
        graphic->Paint(*this, node.area);
    }

    for (const auto& child : object.Children())
    {
        if (const std::optional<UiNode> below = Canvases::ChildNode(node, *child))
            PaintTree(*below, bend, tint);
    }
}

} // namespace cafe
