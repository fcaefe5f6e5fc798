/*
 * Finds a walking route over a flat grid of cells laid on the navigation surface. `FindWay` first
 * surveys the colliders and marks cells as open, zone or solid, then searches for a cheap chain of
 * cells, and finally reduces it to the corners where the hero has to turn. The grid is rebuilt for
 * every request, so cell numbers mean nothing beyond one call. Heights matter only in deciding
 * which solids block the way.
 */
#include "Driver/Autoplay/FloorPlan.h"

#include "Driver/Thumb.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Physics/Physics.h"
#include "Game/Core/Triggers/ProductTriggers.h"

#include <queue>

namespace cafe::Autoplay
{
namespace
{

constexpr float CellSize = 0.25f;

// From the hero's middle, in metres. Its trigger reaches 0.3 and its body 0.35.
constexpr float SurelyInside = 0.2f;
constexpr float SurelyOutside = 0.45f;
// Leaves 3 centimetres between the body and a wall.
constexpr float WallMargin = 0.38f;
/// A way leads this far past its goal, so that the hero gets there before the way ends.
constexpr float Overshoot = 0.12f;

/// What lies between these heights is in the way.
constexpr float StepHeight = 0.25f;
constexpr float HeadHeight = 1.6f;

/// By `Ground`. A solid is only ever walked out of: a purchase appears round the hero.
constexpr std::array<float, 3> Toll{1, 25, 1000};

constexpr std::array<glm::ivec2, 8> Neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

bool IsInTheWay(const Shape& solid)
{
    // A low step that ends at 0.25 and a lamp that starts at 1.6 are both ignored.
    const Bounds bounds = solid.GetBounds();
    return bounds.Max().y > StepHeight && bounds.Min().y < HeadHeight;
}

} // namespace

float GapTo(const Shape& shape, Vec3 point)
{
    // Raising the point to the shape's own height leaves only the horizontal distance. Within the
    // core the result is minus the radius, not the depth.
    point.y = shape.center.y;
    return FlatDistance(shape.NearestInCore(point), point) - shape.radius;
}

float Goal::DistanceFrom(Vec3 point) const
{
    // Zero or less means that the goal is reached. At a gap of 0.5, an inside goal is 0.3 away; at
    // a gap of 0.1, an outside goal is 0.35 away.
    return side == Side::Inside ? GapTo(zone, point) - SurelyInside : SurelyOutside - GapTo(zone, point);
}

std::vector<Vec3> FloorPlan::FindWay(Vec3 from, const Goal& goal)
{
    Survey(goal);
    const int start = CellAt(from);
    const std::optional<int> end = Search(start, goal);
    // An empty way means that the goal cannot be reached. A start that already meets the goal
    // still yields one point.
    if (!end)
        return {};

    std::vector<int> cells{*end};
    // The search stores only where each cell was entered from, so the chain is read from the end
    // and then reversed.
    while (cells.back() != start)
        cells.push_back(_cameFrom[cells.back()]);
    std::ranges::reverse(cells);
    return Straighten(cells);
}

void FloorPlan::Survey(const Goal& goal)
{
    const NavSurface& surface = *NavSurface::Current();
    _corner = surface.Object().Position() - Vec3(surface.Size.x, 0, surface.Size.y) / 2.0f;
    _size = surface.Size / CellSize;
    _ground.assign(static_cast<std::size_t>(_size.x) * _size.y, Ground::Open);

    // The radius is the full diagonal, twice the distance from the middle to a corner, so the
    // sphere covers the whole surface.
    for (const Collider* collider : Physics::OverlapSphere(surface.Object().Position(), glm::length(surface.Size)))
    {
        const Shape shape = collider->WorldShape();
        if (!collider->IsTrigger)
        {
            // Moving solids are left out, since they will be elsewhere by the time the hero
            // arrives.
            if (IsInTheWay(shape) && !collider->IsMoving())
                Paint(shape, WallMargin, Ground::Solid);
        }
        else if (collider->Find<ProductCollectTrigger>() || collider->Find<ProductAcceptTrigger>())
        {
            // The goal's own zone, recognised by its centre, stays unmarked; otherwise reaching it
            // would cost the toll.
            if (shape.center != goal.zone.center)
                Paint(shape, SurelyOutside, Ground::Zone);
        }
    }
}

void FloorPlan::Paint(const Shape& shape, float margin, Ground ground)
{
    const Bounds bounds = shape.GetBounds();
    const glm::ivec2 first = SquareAt(bounds.Min() - margin);
    const glm::ivec2 last = SquareAt(bounds.Max() + margin);
    for (int row = first.y; row <= last.y; ++row)
    {
        for (int cell = row * _size.x + first.x; cell <= row * _size.x + last.x; ++cell)
        {
            // A cell's ground only ever rises, so the order in which colliders are painted does
            // not matter.
            if (_ground[cell] < ground && GapTo(shape, CentreOf(cell)) < margin)
                _ground[cell] = ground;
        }
    }
}

std::optional<int> FloorPlan::Search(int start, const Goal& goal)
{
    struct Lead
    {
        float estimate;
        float cost;
        int cell;

        // Reversed, because `priority_queue` puts the largest on top and the smallest estimate is
        // needed first.
        bool operator<(const Lead& other) const { return estimate > other.estimate; }
    };

    _cost.assign(_ground.size(), std::numeric_limits<float>::max());
    _cameFrom.resize(_ground.size());
    _cost[start] = 0;
    std::priority_queue<Lead> leads;
    leads.push({0, 0, start});

    while (!leads.empty())
    {
        const Lead lead = leads.top();
        leads.pop();
        // A cheaper way to this cell was found after this lead was queued, so the lead is out of
        // date.
        if (lead.cost > _cost[lead.cell])
            continue;
        const bool isInSolid = _ground[lead.cell] == Ground::Solid;
        if (!isInSolid && goal.DistanceFrom(CentreOf(lead.cell)) <= -Overshoot)
            return lead.cell;

        for (const glm::ivec2& step : Neighbours)
        {
            const glm::ivec2 square = glm::ivec2(lead.cell % _size.x, lead.cell / _size.x) + step;
            if (square != glm::clamp(square, glm::ivec2(0), _size - 1))
                continue;
            const int next = square.y * _size.x + square.x;
            // A straight step costs 0.25 on open ground and 6.25 in a zone, so a detour of up to
            // 25 open cells is preferred to one zone cell.
            const float cost = lead.cost + glm::length(Vec2(step)) * CellSize * Toll[static_cast<int>(_ground[next])];
            // Solid cells can be entered only from solid ones: a hero who starts inside gets out,
            // but no way leads in.
            if (cost >= _cost[next] || (_ground[next] == Ground::Solid && !isInSolid))
                continue;
            _cost[next] = cost;
            _cameFrom[next] = lead.cell;
            leads.push({cost + goal.DistanceFrom(CentreOf(next)), cost, next});
        }
    }
    return std::nullopt;
}

std::vector<Vec3> FloorPlan::Straighten(const std::vector<int>& cells) const
{
    std::vector<Vec3> corners;
    Vec3 from = CentreOf(cells.front());
    for (std::size_t i = 1; i + 1 < cells.size(); ++i)
    {
        // Looks one cell ahead. When the next cell can no longer be reached in a straight line
        // over open ground, the current one becomes a corner and the new starting point.
        if (!IsOpenBetween(from, CentreOf(cells[i + 1])))
            from = corners.emplace_back(CentreOf(cells[i]));
    }
    corners.push_back(CentreOf(cells.back()));
    return corners;
}

bool FloorPlan::IsOpenBetween(Vec3 from, Vec3 to) const
{
    // Samples lie less than half a cell apart: 1 metre gets 9. The added one also prevents a
    // division by zero when both points coincide.
    const int steps = static_cast<int>(2 * FlatDistance(from, to) / CellSize) + 1;
    for (int step = 1; step <= steps; ++step)
    {
        if (_ground[CellAt(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)))] != Ground::Open)
            return false;
    }
    return true;
}

glm::ivec2 FloorPlan::SquareAt(Vec3 point) const
{
    const Vec3 offset = (point - _corner) / CellSize;
    // Points beyond the surface fall into the nearest edge cell, so the index is always valid.
    return glm::clamp(glm::ivec2(offset.x, offset.z), glm::ivec2(0), _size - 1);
}

int FloorPlan::CellAt(Vec3 point) const
{
    const glm::ivec2 square = SquareAt(point);
    return square.y * _size.x + square.x;
}

Vec3 FloorPlan::CentreOf(int cell) const
{
    const int row = cell / _size.x;
    // Cells are numbered row by row. With 200 to a row, cell 405 is column 5 of row 2, and its
    // centre lies 1.375 and 0.625 from the corner.
    return _corner + (Vec3(cell % _size.x, 0, row) + Vec3(0.5f, 0, 0.5f)) * CellSize;
}

} // namespace cafe::Autoplay
