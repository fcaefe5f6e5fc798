/*
 * Keeps a rectangle's anchored position in step with its object's local position, which other code
 * may also write. The local position is _origin plus _position, and _written remembers the last
 * value set here, so that an outside move can be told from its own. Place, given a new origin,
 * takes such a move in before it shifts the object. Setters for size, pivot and anchors store the
 * value and invalidate the layout.
 */
#include "Engine/Ui/UiRect.h"

#include "Engine/Ui/Arranger.h"

namespace cafe
{

REGISTER_TYPE(UiRect);

namespace
{

/// In the order of `Anchor`.
constexpr std::array<Vec4, 16> Spans{{{0.5f, 0.5f, 0.5f, 0.5f},
                                      {0, 0.5f, 0, 0.5f},
                                      {1, 0.5f, 1, 0.5f},
                                      {0.5f, 1, 0.5f, 1},
                                      {0.5f, 0, 0.5f, 0},
                                      {0, 1, 0, 1},
                                      {1, 1, 1, 1},
                                      {0, 0, 0, 0},
                                      {1, 0, 1, 0},
                                      {0, 0, 1, 1},
                                      {0, 1, 1, 1},
                                      {0, 0, 1, 0},
                                      {0, 0, 0, 1},
                                      {1, 0, 1, 1},
                                      {0, 0.5f, 1, 0.5f},
                                      {0.5f, 0, 0.5f, 1}}};

Rect SpanOf(Anchor anchor)
{
    const Vec4 span = Spans.at(static_cast<std::size_t>(anchor));
    return {{span.x, span.y}, {span.z, span.w}};
}

} // namespace

Vec2 PointOf(Anchor anchor)
{
    // A stretched anchor gives the middle of its span: {0, 1, 1, 1} gives (0.5, 1).
    return SpanOf(anchor).Center();
}

Rect BoundsOf(const Rect& area, const Mat4& transform)
{
    // The result is an upright box, so for a turned rectangle it can be larger than the rectangle.
    const Bounds bounds = Bounds::Between(Vec3(area.min, 0), Vec3(area.max, 0)).Transformed(transform);
    return {bounds.Min(), bounds.Max()};
}

Rect UiComponent::LocalArea() const
{
    return Arranger::AreaOf(Object());
}

Rect UiComponent::ScreenArea() const
{
    const Rect area = LocalArea();
    return BoundsOf(area, Object().WorldMatrix());
}

void UiComponent::InvalidateLayout() const
{
    Arranger::Invalidate(Object(), false);
}

void UiRect::Describe(Fields& fields)
{
    fields.Add("Anchor", _anchor);
    fields.Add("AnchorMin", _anchorMin);
    fields.Add("AnchorMax", _anchorMax);
    fields.Add("Pivot", _pivot);
    fields.Add("Position", _position);
    fields.Add("Size", _size);
    fields.Add("Margin", _margin);
    fields.Add("Grow", _grow);
    fields.Add("IgnoreLayout", _ignoreLayout);
}

void UiRect::OnLoaded()
{
    _written = Object().LocalPosition();
}

void UiRect::OnEnable()
{
    Arranger::Invalidate(Object(), true);
}

void UiRect::OnDisable()
{
    Arranger::Invalidate(Object(), true);
}

Vec2 UiRect::AnchoredPosition() const
{
    // The area itself is dropped. If getting it leads to Place, the move has been taken into
    // _position, hence the second test.
    if (WasMoved())
        LocalArea();
    return WasMoved() ? Vec2(Object().LocalPosition()) - _origin : _position;
}

void UiRect::SetAnchoredPosition(Vec2 position)
{
    _position = position;
    _written = _origin + position;
    Object().SetLocalPosition(Vec3(_written, Object().LocalPosition().z));
}

void UiRect::Place(Vec2 origin)
{
    // Under a new parent the old origin means nothing, so a moved object is measured from the new
    // one and keeps its local position.
    if (std::exchange(_placedIn, Object().Parent()) != Object().Parent())
        _origin = origin;
    // With an origin of 50 and an object moved to 80 the position becomes 30; a new origin of 60
    // then puts it at 90.
    const Vec2 position = WasMoved() ? Vec2(Object().LocalPosition()) - _origin : _position;
    _origin = origin;
    SetAnchoredPosition(position);
}

void UiRect::SetSize(Vec2 size)
{
    if (std::exchange(_size, size) != size)
        InvalidateLayout();
}

void UiRect::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    InvalidateLayout();
}

Rect UiRect::Anchors() const
{
    const Rect named = SpanOf(_anchor);
    return {_anchorMin.value_or(named.min), _anchorMax.value_or(named.max)};
}

void UiRect::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    InvalidateLayout();
}

void UiRect::SetAnchor(Anchor anchor)
{
    _anchor = anchor;
    // Explicit corners would win over the named anchor in Anchors, so they are cleared.
    _anchorMin = _anchorMax = _pivot = std::nullopt;
    InvalidateLayout();
}

} // namespace cafe
