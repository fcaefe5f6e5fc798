#pragma once

#include "Engine/Ui/UiRect.h"

namespace cafe
{

/// Places the active children that have a `UiRect`, each at its own size. Their "Position" shifts them from there.
class LayoutGroup : public UiComponent
{
public:
    /// One child: its wish, and the place that it is given.
    struct Slot
    {
        UiRect* rect;
        Vec2 size;
        float grow;
        Rect area{};
    };

    void Describe(Fields& fields) override;

    /// The size of the children together, without the padding.
    virtual Vec2 Measure(std::span<const Slot> slots, float width) const = 0;
    virtual void Distribute(std::span<Slot> slots, const Rect& room) const = 0;
    /// The width that every child is given, if the group decides that.
    virtual std::optional<float> ChildWidth(float) const { return {}; }

    /// Left, bottom, right, top; or one number for all.
    Vec4 Padding;
    /// Where the children gather when there is room to spare.
    Anchor Align = Anchor::Center;
};

class LineLayout : public LayoutGroup
{
public:
    void Describe(Fields& fields) override;
    Vec2 Measure(std::span<const Slot> slots, float width) const override;
    void Distribute(std::span<Slot> slots, const Rect& room) const override;
    std::optional<float> ChildWidth(float width) const override;

    float Spacing = 0;
    /// Gives the children a row's whole height, or a column's whole width.
    bool Stretch = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    int _axis;
};

/// From left to right.
class RowLayout final : public LineLayout
{
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout
{
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row by row.
class GridLayout final : public LayoutGroup
{
public:
    void Describe(Fields& fields) override;
    Vec2 Measure(std::span<const Slot> slots, float width) const override;
    void Distribute(std::span<Slot> slots, const Rect& room) const override;

    Vec2 Cell{100};
    Vec2 Spacing;
    /// 0 for as many as fit.
    int Columns = 0;

private:
    int ColumnCount(int cells, float width) const;
};

/// Sizes its object to its layout group or, if it has none, to its label or image. "Size" is then the least size.
class ContentFitter final : public UiComponent
{
public:
    void Describe(Fields& fields) override;

    bool Width = false;
    bool Height = false;
    /// A label that would be wider wraps or shrinks.
    float MaxWidth = 100000;
};

enum class AspectMode
{
    FitInParent,
    CoverParent
};

/// Gives its object a shape, centred in the parent's rectangle less the "Margin".
class AspectFitter final : public UiComponent
{
public:
    void Describe(Fields& fields) override;

    /// Width over height.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);

private:
    float _ratio = 1;
    AspectMode _mode = AspectMode::FitInParent;
};

} // namespace cafe
