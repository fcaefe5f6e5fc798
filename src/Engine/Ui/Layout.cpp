/*
 * Measures and places children in lines and grids, and holds the settings of the fitters. Slots
 * bring in each child's wished size and carry out its area. Distribute calls Measure to find the
 * spare room, so the two must count spacing alike. The y axis points up, so columns and grids work
 * down from the top edge.
 */
#include "Engine/Ui/Layout.h"

namespace cafe
{

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);
REGISTER_TYPE(GridLayout);
REGISTER_TYPE(ContentFitter);
REGISTER_TYPE(AspectFitter);

namespace
{

constexpr float SmallestRatio = 0.001f;

} // namespace

void LayoutGroup::Describe(Fields& fields)
{
    DESCRIBE(fields, Padding, Align);
}

void LineLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    DESCRIBE(fields, Spacing, Stretch);
}

std::optional<float> LineLayout::ChildWidth(float width) const
{
    // Only a stretched column fixes its children's width; a stretched row fixes their height, in
    // Distribute.
    return Stretch && _axis == 1 ? std::optional(width) : std::nullopt;
}

Vec2 LineLayout::Measure(std::span<const Slot> slots, float) const
{
    const int across = 1 - _axis;
    Vec2 size;
    for (const Slot& slot : slots)
    {
        // Spacing goes before every child but the first, which is told by its address: three of
        // 100 with spacing 10 make 320.
        size[_axis] += slot.size[_axis] + (&slot == slots.data() ? 0 : Spacing);
        size[across] = std::max(size[across], slot.size[across]);
    }
    return size;
}

void LineLayout::Distribute(std::span<Slot> slots, const Rect& room) const
{
    const int across = 1 - _axis;
    const bool downwards = _axis == 1;
    const Vec2 align = PointOf(Align);
    const float spare = room.Size()[_axis] - Measure(slots, room.Size().x)[_axis];
    float growth = 0;
    for (const Slot& slot : slots)
        growth += slot.grow;

    // Growing children use up the spare room, so they start at the edge. Otherwise the offset
    // follows the alignment, flipped for columns because they start from the top: with 60 to
    // spare, centring begins at 30.
    float passed = growth > 0 ? 0 : spare * (downwards ? 1 - align.y : align.x);
    for (Slot& slot : slots)
    {
        Vec2 size = slot.size;
        // With 200 to spare, children of 100 that grow by 1 and 3 become 150 and 250. When room is
        // short the spare is negative and they shrink, down to zero at most.
        if (growth > 0)
            size[_axis] = std::max(0.0f, size[_axis] + spare * slot.grow / growth);
        if (Stretch)
            size[across] = room.Size()[across];
        // Aligned on both axes first; the next step replaces the main axis with the running
        // position.
        Vec2 corner = room.min + (room.Size() - size) * align;
        corner[_axis] = downwards ? room.max.y - passed - size.y : room.min.x + passed;
        slot.area = {corner, corner + size};
        passed += size[_axis] + Spacing;
    }
}

void GridLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    DESCRIBE(fields, Cell, Spacing, Columns);
}

int GridLayout::ColumnCount(int cells, float width) const
{
    constexpr float Rounding = 0.01f;
    // A row has one gap fewer than cells, so one spacing is added before dividing: width 320,
    // cells of 100 and gaps of 10 give 330 / 110 = 3. The small extra keeps rounding errors from
    // losing a column.
    const float fitting = (width + Spacing.x + Rounding) / std::max(1.0f, Cell.x + Spacing.x);
    // No more columns than cells, so that a short row is aligned by its real width. At least one,
    // even without cells, because callers divide by it.
    return std::max(1, std::min(cells, Columns > 0 ? Columns : static_cast<int>(fitting)));
}

Vec2 GridLayout::Measure(std::span<const Slot> slots, float width) const
{
    const int cells = static_cast<int>(slots.size());
    const int columns = ColumnCount(cells, width);
    // Rounds up: 7 cells in 3 columns need 3 rows.
    const int rows = (cells + columns - 1) / columns;
    return cells == 0 ? Vec2() : Vec2(columns, rows) * (Cell + Spacing) - Spacing;
}

void GridLayout::Distribute(std::span<Slot> slots, const Rect& room) const
{
    const int columns = ColumnCount(static_cast<int>(slots.size()), room.Size().x);
    const Vec2 size = Measure(slots, room.Size().x);
    // The lower left corner of the top left cell. The block is aligned as a whole, so an
    // unfinished last row keeps to the left.
    const Vec2 first = room.min + (room.Size() - size) * PointOf(Align) + Vec2(0, size.y - Cell.y);
    for (int index = 0; Slot & slot : slots)
    {
        const int row = index / columns;
        const Vec2 corner = first + Vec2(index % columns, -row) * (Cell + Spacing);
        slot.area = {corner, corner + Cell};
        ++index;
    }
}

void ContentFitter::Describe(Fields& fields)
{
    DESCRIBE(fields, Width, Height, MaxWidth);
}

void AspectFitter::Describe(Fields& fields)
{
    fields.Add("Ratio", _ratio);
    fields.Add("Mode", _mode);
}

void AspectFitter::SetRatio(float ratio)
{
    // Zero and negative ratios are raised to 0.001.
    _ratio = std::max(SmallestRatio, ratio);
    InvalidateLayout();
}

void AspectFitter::SetMode(AspectMode mode)
{
    _mode = mode;
    InvalidateLayout();
}

} // namespace cafe
