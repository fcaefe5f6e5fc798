/*
 * Lays out trees of interface rectangles from the top down: `ArrangeRoot` fixes the root's area,
 * `ArrangeChildren` places each child by group or by anchors, and `Settle` stores the result and
 * goes one level deeper. Sizes that depend on content come from `Fitted`, `ContentSize` and
 * `Slots`, which call one another down through nested groups. `Invalidate` only marks a canvas;
 * `AreaOf` and `ArrangeIfDue` run the pass when they find it marked.
 */
#include "Engine/Ui/Arranger.h"

#include "Engine/Core/Engine.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"

#include <memory_resource>

namespace cafe
{
namespace
{

// Areas are kept in the object's own space with the pivot at the origin: 100 by 40 with pivot
// (0.5, 0) runs from (-50, 0) to (50, 40).
Rect AroundPivot(Vec2 size, Vec2 pivot)
{
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 Sides(Vec4 padding)
{
    return {padding.x + padding.z, padding.y + padding.w};
}

Rect ScreenRect(const Canvas& canvas)
{
    return AroundPivot(Vec2(Engine::Current().ScreenSize.Value()) / canvas.ScaleFactor(), Vec2(0.5f));
}

/// The nearest canvas or, for what is not on one (a template), the topmost rectangle.
SceneObject& RootOf(SceneObject& object)
{
    SceneObject* root = &object;
    for (SceneObject* above = &object; above; above = above->Parent())
    {
        if (above->Find<Canvas>())
            return *above;
        if (above->Find<UiRect>())
            root = above;
    }
    return *root;
}

} // namespace

/// The children that a group places, with the sizes that they wish for.
class Arranger::Slots
{
public:
    Slots(const LayoutGroup& group, float innerWidth)
    {
        const std::optional<float> width = group.ChildWidth(innerWidth);
        // One allocation up front: a monotonic resource does not reuse what a growing vector gives
        // back.
        all.reserve(group.Object().Children().size());
        for (const auto& child : group.Object().Children())
        {
            UiRect* rect = child->Find<UiRect>();
            if (!rect || !IsInLayout(*rect))
                continue;
            // A width set by the group replaces the child's own, and the flag below keeps a
            // content fitter from changing it.
            const Vec2 size(width.value_or(rect->_size.x), rect->_size.y);
            all.push_back({rect, Fitted(*rect, size, width.has_value()), rect->_grow});
        }
    }

private:
    static constexpr std::size_t UsualCount = 32;

    // Declared before `_memory` and `all`, so that it is destroyed after the vector that lives in
    // it.
    std::array<std::byte, UsualCount * sizeof(LayoutGroup::Slot)> _buffer;
    std::pmr::monotonic_buffer_resource _memory{_buffer.data(), _buffer.size()};

public:
    std::pmr::vector<LayoutGroup::Slot> all{&_memory};
};

Rect Arranger::AreaOf(SceneObject& object)
{
    SceneObject& root = RootOf(object);
    const auto* canvas = root.Find<Canvas>();
    const auto* own = object.Find<UiRect>();
    const bool reparented = own && &object != &root && own->_placedIn != object.Parent();
    // The stored area may be out of date here: only a canvas records staleness, passes skip
    // inactive objects, and a moved object was last placed in another parent. Passing the object
    // as wanted lays out its branch even if inactive.
    if (!canvas || canvas->_stale || !canvas->IsRunning() || !object.IsActiveInHierarchy() || reparented)
        Arranger(&object).ArrangeRoot(root);

    for (const SceneObject* above = &object; above != root.Parent(); above = above->Parent())
    {
        if (const auto* rect = above->Find<UiRect>())
            return rect->_area;
    }
    return canvas && canvas->IsOnScreen() ? ScreenRect(*canvas) : Rect{};
}

Rect Arranger::LaidOutArea(const SceneObject& object, const Rect& parentArea)
{
    const auto* rect = object.Find<UiRect>();
    return rect ? rect->_area : parentArea;
}

void Arranger::Arrange(Canvas& canvas)
{
    Arranger(nullptr).ArrangeRoot(canvas.Object());
}

void Arranger::ArrangeIfDue(Canvas& canvas)
{
    if (canvas._due && canvas.IsOnScreen())
        Arrange(canvas);
}

void Arranger::Invalidate(const SceneObject& object, bool due)
{
    if (auto* canvas = object.FindInParents<Canvas>())
    {
        canvas->_stale = true;
        // Or-ed, so that a later change that can wait does not cancel an earlier one that is due.
        canvas->_due |= due;
    }
}

Rect Arranger::CoverScreen(Canvas& canvas)
{
    SceneObject& object = canvas.Object();
    const Vec3 inherited = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    constexpr float Tiny = 1e-6f;
    // Cancels the inherited scale: a factor of 2 under a parent scaled by 4 needs a local 0.5.
    // `Tiny` prevents a division by zero under a parent scaled to nothing.
    object.SetLocalScale(canvas.ScaleFactor() / glm::max(inherited, Tiny));
    object.SetPosition(Vec3(Vec2(Engine::Current().ScreenSize.Value()) / 2.0f, 0));
    return ScreenRect(canvas);
}

void Arranger::ArrangeRoot(SceneObject& root) const
{
    auto* canvas = root.Find<Canvas>();
    auto* rect = root.Find<UiRect>();
    Rect area;
    if (canvas && canvas->IsOnScreen())
        area = CoverScreen(*canvas);
    else if (rect)
        area = AroundPivot(Fitted(*rect, rect->_size), rect->Pivot());
    if (rect)
        rect->_area = area;
    ArrangeChildren(root, area);
    // Cleared last, so marks set while the pass runs are dropped too.
    if (canvas)
        canvas->_stale = canvas->_due = false;
}

bool Arranger::IsInLayout(const UiRect& rect)
{
    return rect.Object().IsActive() && !rect._ignoreLayout;
}

void Arranger::ArrangeChildren(const SceneObject& object, const Rect& area) const
{
    if (object.Children().empty())
        return;

    const auto* group = FindEnabled<LayoutGroup>(object);
    if (group)
    {
        const Rect room = area.Inset(group->Padding);
        Slots slots(*group, room.Size().x);
        group->Distribute(slots.all, room);
        for (const LayoutGroup::Slot& slot : slots.all)
        {
            // Its place is the group's to decide, wherever the object has been put.
            slot.rect->_written = slot.rect->Object().LocalPosition();
            Settle(*slot.rect, slot.area.At(slot.rect->Pivot()), slot.area.Size());
        }
    }

    // The group has settled its own children by now; those outside its layout go by their anchors.
    // A nested canvas is left to its own pass, and a child without a rectangle hands this area on
    // to its children.
    for (const auto& child : object.Children())
    {
        if (!(child->IsActive() || (_wanted && _wanted->IsInside(*child))) || child->Find<Canvas>())
            continue;
        auto* rect = child->Find<UiRect>();
        if (!rect)
            ArrangeChildren(*child, area);
        else if (!group || !IsInLayout(*rect))
            ArrangeByAnchors(*rect, area);
    }
}

void Arranger::ArrangeByAnchors(UiRect& rect, const Rect& parentArea) const
{
    if (const auto* aspect = FindEnabled<AspectFitter>(rect.Object()))
    {
        const Rect room = parentArea.Inset(rect._margin);
        const float across = room.Size().x / aspect->Ratio();
        // With a ratio of 1 in a room of 200 by 100, `across` is 200: fitting gives 100 by 100,
        // covering gives 200 by 200.
        const float height = aspect->Mode() == AspectMode::FitInParent ? std::min(across, room.Size().y)
                                                                       : std::max(across, room.Size().y);
        const Vec2 size(height * aspect->Ratio(), height);
        Settle(rect, room.Center() + size * (rect.Pivot() - 0.5f), size);
        return;
    }
    const Rect anchors = rect.Anchors();
    const Rect span = Rect{parentArea.At(anchors.min), parentArea.At(anchors.max)}.Inset(rect._margin);
    // `_size` is added to the span between the anchors: without a margin, a span of 300 and a
    // `_size.x` of -20 give 280, and anchors that coincide leave `_size` itself.
    Settle(rect, span.At(rect.Pivot()), Fitted(rect, span.Size() + rect._size));
}

void Arranger::Settle(UiRect& rect, Vec2 origin, Vec2 size) const
{
    // Stored before the children are arranged, because they are measured against it. A negative
    // size, from a `_size` that outweighs its span, becomes zero.
    rect._area = AroundPivot(glm::max(size, 0.0f), rect.Pivot());
    rect.Place(origin);
    ArrangeChildren(rect.Object(), rect._area);
}

Vec2 Arranger::Fitted(const UiRect& rect, Vec2 size, bool keepWidth)
{
    const auto* fitter = FindEnabled<ContentFitter>(rect.Object());
    if (!fitter)
        return size;
    const bool fitsWidth = fitter->Width && !keepWidth;
    const Vec2 content = ContentSize(rect.Object(), fitsWidth ? fitter->MaxWidth : size.x);
    // `_size` is the minimum and wins over `MaxWidth`: with 50 and 200, content of 260 gives 200
    // and content of 30 gives 50.
    if (fitsWidth)
        size.x = std::max(rect._size.x, std::min(content.x, fitter->MaxWidth));
    if (fitter->Height)
        size.y = std::max(rect._size.y, content.y);
    return size;
}

// A group takes precedence over a graphic. `Slots` fits each child, which can lead back here, so
// nested groups are measured from the inside out.
Vec2 Arranger::ContentSize(const SceneObject& object, float width)
{
    if (const auto* group = FindEnabled<LayoutGroup>(object))
    {
        const Vec2 padding = Sides(group->Padding);
        const Slots slots(*group, width - padding.x);
        return group->Measure(slots.all, width - padding.x) + padding;
    }
    auto* graphic = FindEnabled<Graphic>(object);
    return graphic ? graphic->Measure(width) : Vec2();
}

} // namespace cafe
