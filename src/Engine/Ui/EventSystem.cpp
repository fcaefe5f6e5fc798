/*
 * Answers what lies under a point and which controls, labels and texts are on show, and keeps
 * running event systems registered with the pointer router. The queries walk the canvases' nodes,
 * and the two touch queries share one test for hits and one for stopping, so they agree on what is
 * in the way. Both count on nodes arriving from back to front, since a later node overrides or
 * covers an earlier one.
 */
#include "Engine/Ui/EventSystem.h"

#include "Engine/Ui/Arranger.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/PointerRouter.h"

#include <algorithm>

namespace cafe
{

REGISTER_TYPE(EventSystem);

namespace
{

bool StopsTouches(const UiNode& node)
{
    // One enabled component is enough. A pointer target answers for itself, while a graphic must
    // ask for it with BlocksTouches, so a plain image lets touches through.
    return node.blocksTouches && std::ranges::any_of(node.object->Components(), [](const auto& component) {
               if (!component->IsEnabled())
                   return false;
               if (const auto* target = dynamic_cast<const PointerTarget*>(component.get()))
                   return target->TakesTouches();
               const auto* graphic = dynamic_cast<const Graphic*>(component.get());
               return graphic && graphic->BlocksTouches;
           });
}

bool IsUnder(const UiNode& node, Vec2 point)
{
    const Rect visible = node.VisibleArea();
    // The visible area is in pixels but the node's area is in the object's own space, so the point
    // is converted for the second test.
    return !visible.IsEmpty() && visible.Contains(point) && node.area.Contains(node.object->ToLocal(Vec3(point, 0)));
}

} // namespace

EventSystem* EventSystem::Current()
{
    EventSystem* oldest = nullptr;
    // Keeps the first one visited, so the order of the router's list decides which counts as
    // oldest.
    PointerRouter::Get().EventSystems.ForEach([&oldest](EventSystem& one) { oldest = oldest ? oldest : &one; });
    return oldest;
}

void EventSystem::Describe(Fields& fields)
{
    DESCRIBE(fields, DragThreshold);
}

void EventSystem::OnEnable()
{
    PointerRouter::Get().EventSystems.Add(WhileEnabled(), *this);
}

namespace Ui
{

Subscription BlockInput(Lifetime& lifetime)
{
    return PointerRouter::Get().Block(lifetime);
}

bool IsInputBlocked()
{
    return PointerRouter::Get().IsBlocked();
}

SceneObject* ObjectAt(Vec2 point)
{
    SceneObject* topmost = nullptr;
    Canvases::Get().WalkScreen([&](const UiNode& node) {
        // No early exit: a later hit lies in front and replaces the earlier one.
        if (IsUnder(node, point) && StopsTouches(node))
            topmost = node.object;
    });
    return topmost;
}

std::vector<VisibleControl> VisibleControls()
{
    std::vector<VisibleControl> controls;
    Canvases::Get().WalkScreen([&controls](const UiNode& node) {
        if (node.VisibleArea().IsEmpty())
            return;
        const bool stops = StopsTouches(node);
        // This comes before the node's own control is added, or a control would cover itself. Only
        // centres are tested, so a half-hidden control still counts as uncovered while its centre
        // is free.
        for (VisibleControl& behind : controls)
            behind.covered |= stops && IsUnder(node, behind.center);

        auto* control = FindEnabled<Control>(*node.object);
        if (control && control->TakesTouches())
        {
            // A control starts out covered when its own node lets touches pass or input is blocked
            // as a whole; nodes drawn later can only add to that.
            controls.push_back({control, node.object->Name, node.VisibleArea().Center(),
                                control->IsInteractable() && PointerRouter::GroupsAllow(*node.object),
                                !stops || IsInputBlocked()});
        }
    });
    return controls;
}

std::vector<Label*> VisibleLabels()
{
    std::vector<Label*> labels;
    const auto collect = [&labels](const UiNode& node) {
        auto* label = FindEnabled<Label>(*node.object);
        if (!label || label->Text().empty() || label->GetColor().a <= 0)
            return;
        // With a clip, some part must be left inside it. Without one, the label counts unless its
        // object is scaled to zero width.
        if (node.clip ? !node.VisibleArea().IsEmpty() : node.object->WorldScale().x != 0)
            labels.push_back(label);
    };
    Canvases::Get().WalkScreen(collect);
    Canvases::Get().WalkWorld(collect);
    return labels;
}

std::vector<std::string> VisibleTexts()
{
    std::vector<std::string> texts;
    for (const Label* label : VisibleLabels())
        texts.push_back(label->PlainText());
    return texts;
}

} // namespace Ui

} // namespace cafe
