#pragma once

#include "Engine/Graphics/Geometry.h"
#include "Engine/Scene/SceneObject.h"

namespace cafe
{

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
/// The upright rectangle round one that has been moved, turned and scaled.
Rect BoundsOf(const Rect& area, const Mat4& transform);

/// Base of the interface's components. An object without a `UiRect` of its own covers the same area as its parent.
class UiComponent : public Component
{
public:
    /// In the object's own space, laid out first if need be.
    Rect LocalArea() const;
    /// Where it is seen, in pixels.
    Rect ScreenArea() const;

protected:
    /// The canvas is laid out again when a rectangle on it is next asked for.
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
    Rect Anchors() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Anchor anchor);

protected:
    void OnEnable() override;
    void OnDisable() override;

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

    Rect _area;
    Vec2 _origin;
    /// The parent that `_origin` is a point of. Only ever compared.
    const SceneObject* _placedIn = nullptr;
    /// The object's position as this last left it; any other means that somebody has moved the object.
    Vec2 _written;
};

} // namespace cafe
