#pragma once

#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// An upright rectangle.
struct Area
{
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    /// Shrunk by left, bottom, right, top.
    Area Inset(Vec4 by) const { return {min + Vec2(by.x, by.y), max - Vec2(by.z, by.w)}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Area&) const = default;
};

/// A place in a rectangle: one of nine points, or a stretch along an edge, through the middle or over all of it.
enum class Anchor
{
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight,
    FillWidth,
    FillHeight
};

/// The point that an anchor stands for, from (0, 0) at the lower left to (1, 1).
Vec2 PointOf(Anchor anchor);

/// Base of the interface's components. An object without a `UiRect` of its own covers the same area as its parent.
class UiComponent : public Component
{
public:
    /// In the object's own space, laid out first if need be.
    Area LocalArea() const;
    /// Where it is seen, in pixels.
    Area ScreenArea() const;

protected:
    /// Tells the canvas that it has to be laid out again.
    void InvalidateLayout() const;
};

/// Places its object in the parent's rectangle:
///
///     "UiRect": {"Anchor": "TopRight", "Position": [-40, -40], "Size": [144, 144]}
///     "UiRect": {"Anchor": "Fill", "Margin": [left, bottom, right, top]}
///
/// The anchor is the pivot too, unless "Pivot" is given; "AnchorMin" and "AnchorMax" give any other anchor. Along a
/// stretched axis "Size" is added to the stretch. In a row or column, "Grow" is its share of the spare room, and
/// "IgnoreLayout" leaves it to its anchors. Rotation and scale are the object's; moving the object moves the rectangle.
class UiRect final : public UiComponent
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// As laid out.
    Vec2 Size() const { return LocalArea().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The "Size" of the file: the size itself, or what is added to a stretch.
    Vec2 OwnSize() const { return _size; }
    void SetSize(Vec2 size);

    Vec2 Pivot() const { return _pivot.value_or(PointOf(_anchor)); }
    void SetPivot(Vec2 pivot);
    Area Anchors() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Anchor anchor);

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }

private:
    friend class Arranger;

    bool WasMoved() const { return Vec2(Object().LocalPosition()) != _written; }
    /// Puts the pivot at the anchored position from `origin`, a point in the parent's space.
    void Place(Vec2 origin);

    Anchor _anchor = Anchor::Center;
    std::optional<Vec2> _anchorMin;
    std::optional<Vec2> _anchorMax;
    std::optional<Vec2> _pivot;
    Vec2 _position;
    Vec2 _size;
    Vec4 _margin;
    float _grow = 0;
    bool _ignoreLayout = false;

    Area _area;
    Vec2 _origin;
    /// The object's position as this last left it; any other means that somebody has moved the object.
    Vec2 _written;
};

} // namespace cafe
