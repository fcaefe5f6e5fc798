/*
 * Bakes the shapes round a surface object into a single-tile Detour mesh, then answers
 * nearest-point and path queries on it. The baker sorts shapes by height into ground and
 * obstacles, rasterizes the ground, blanks out the obstacles, and traces the cells that are left
 * into regions, outlines and polygons. The packed tile goes to the mesh, and the query works on
 * that. A bake without walkable polygons leaves the query null: Nearest then finds nothing, and
 * Search must not be called, since it needs two places that came from Nearest.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <numbers>

namespace cafe
{
namespace
{

constexpr float CellHeight = 0.01f;
// Limits the nodes one search may open. When they run out, findPath still gives a way to the
// nearest polygon it reached, which Search treats like a goal that cannot be reached.
constexpr int MostSearchNodes = 4096;
constexpr unsigned short Walkable = 1;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("The navigation mesh could not be baked");
}

// Ties a Recast allocation to its own release function, so that a Require that throws halfway
// through a bake still frees every earlier stage.
template <class T> auto Guard(T* made, void (*release)(T*))
{
    Require(made != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

/// One bake. Levels have a single storey, so ground is laid as flat lids and obstacles are cut out as footprints, which
/// is both quicker and more exact than turning triangles into voxels.
class Baker
{
public:
    Baker(const NavSurface& surface, std::span<const Shape> solids) : _surface(surface)
    {
        const Vec3 origin = surface.Object().Position();
        for (const Shape& solid : solids)
        {
            const Bounds bounds = solid.GetBounds();
            // With the object at height 0 and the default settings, a shape whose top is at 0.2 is
            // ground, and one from 0.1 to 1 is an obstacle. One that is wholly at 1.6 or above is
            // neither, because agents pass beneath it.
            if (bounds.Max().y <= origin.y + surface.StepHeight)
                _ground.push_back(&solid);
            else if (bounds.Min().y < origin.y + surface.AgentHeight)
                _obstacles.push_back(&solid);
        }

        // A hair above a whole number of cells, so that ground at a round height is not rounded up by one.
        const Vec3 center = origin + Axis::Up * (CellHeight / 100);
        const Vec3 half(surface.Size.x / 2, 1, surface.Size.y / 2);
        // Ground level with the object lies 0.9999 m above this, which is 99.99 cells and rounds
        // up to 100. Ground more than about a metre below the object falls outside the grid.
        _min = center - half;
        _max = center + half;
    }

    /// Detour's tile data, which the caller frees; empty when nothing is walkable.
    std::span<unsigned char> Run()
    {
        // At the default cell size of 0.15 m, 32 cells are 0.72 square metres and 400 cells are 9.
        constexpr int SmallestIslandCells = 32;
        constexpr int MergedRegionCells = 400;
        constexpr float OutlineErrorCells = 0.9f;

        const auto cells = Guard(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        if (!LayGround(*cells))
            return {};
        for (const Shape* obstacle : _obstacles)
            CutOut(*obstacle, *cells);

        // Every cut has to be made before this: the distances are measured to the border of the
        // walkable area, and the regions are grown from the distances.
        Require(rcBuildDistanceField(&_context, *cells));
        Require(rcBuildRegions(&_context, *cells, 0, SmallestIslandCells, MergedRegionCells));
        const auto outlines = Guard(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&_context, *cells, OutlineErrorCells, 0, *outlines));
        const auto polygons = Guard(rcAllocPolyMesh(), rcFreePolyMesh);
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
        return polygons->npolys > 0 ? Pack(*polygons) : std::span<unsigned char>();
    }

private:
    /// Anticlockwise seen from above: of a box that stands upright, or else of the shape's bounds.
    static std::array<Vec3, 4> Footprint(const Shape& shape, float height)
    {
        constexpr float Upright = 0.999f;
        const Bounds bounds = shape.GetBounds();
        // The limit allows a tilt of about 2.5 degrees. Rounded, tilted and upside-down shapes get
        // the box of their bounds, which is never smaller than the shape.
        const bool isUpright = shape.radius == 0 && shape.axes[1].y > Upright;
        const Vec3 x = isUpright ? shape.axes[0] * shape.halfSize.x : Axis::Right * bounds.extents.x;
        const Vec3 z = isUpright ? shape.axes[2] * shape.halfSize.z : Axis::Forward * bounds.extents.z;
        const Vec3 center(shape.center.x, height, shape.center.z);
        return {center - x - z, center + x - z, center + x + z, center - x + z};
    }

    bool LayGround(rcCompactHeightfield& cells)
    {
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&_min.x, &_max.x, _surface.CellSize, &width, &depth);
        const auto field = Guard(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&_context, *field, width, depth, &_min.x, &_max.x, _surface.CellSize, CellHeight));

        // In cells, rounded down: 25 for the default step of 0.25 m. Neighbouring cells further
        // apart in height than this are not connected.
        const int climb = static_cast<int>(_surface.StepHeight / CellHeight);
        for (const Shape* ground : _ground)
        {
            const auto lid = Footprint(*ground, ground->GetBounds().Max().y);
            // Splits the lid into the triangles 0-1-2 and 0-2-3.
            for (const int corner : {1, 2})
            {
                Require(rcRasterizeTriangle(&_context, &lid[0].x, &lid[corner].x, &lid[corner + 1].x, RC_WALKABLE_AREA,
                                            *field, climb));
            }
        }

        // Only the top one of stacked floors counts.
        bool anyGround = false;
        for (rcSpan*& column : std::span(field->spans, static_cast<std::size_t>(width) * depth))
        {
            // Spans are linked from the bottom up, and the reference makes the last one the head
            // of its column. Those skipped belong to the heightfield's pools and are freed with
            // it.
            while (column && column->next)
                column = column->next;
            anyGround |= column != nullptr;
        }
        // A headroom of one cell is enough, since each column has at most one span and nothing
        // above it.
        if (anyGround)
            Require(rcBuildCompactHeightfield(&_context, 1, climb, *field, cells));
        return anyGround;
    }

    // Widens the obstacle by the agent's radius, so the finished mesh holds positions for an
    // agent's centre and a way may run right along its edge. The cut goes through the full height
    // of the grid, whatever the height of the obstacle.
    void CutOut(const Shape& obstacle, rcCompactHeightfield& cells)
    {
        const float margin = _surface.AgentRadius;
        if (const Bounds bounds = obstacle.GetBounds(); obstacle.radius > 0)
        {
            const Vec3 base(bounds.center.x, _min.y, bounds.center.z);
            // The wider of the two extents is the radius, so a capsule that lies down blocks a
            // circle as wide as it is long.
            rcMarkCylinderArea(&_context, &base.x, std::max(bounds.extents.x, bounds.extents.z) + margin,
                               _max.y - _min.y, RC_NULL_AREA, cells);
            return;
        }

        // Each corner is cut off by an edge that just touches the circle of the margin round it.
        constexpr float Bevel = std::numbers::sqrt2_v<float> - 1;
        const auto corners = Footprint(obstacle, 0);
        std::array<Vec3, 8> outline;
        for (std::size_t i = 0; i < corners.size(); ++i)
        {
            const Vec3 arriving = Normalized(corners[i] - corners[(i + 3) % 4]) * margin;
            const Vec3 leaving = Normalized(corners[(i + 1) % 4] - corners[i]) * margin;
            // With a margin of 0.35 the bevel is 0.145. A corner reached along +x and left along
            // +z gets the points (+0.145, -0.35) and (+0.35, -0.145), and the edge between them
            // passes 0.35 from the corner.
            outline[2 * i] = corners[i] - leaving + arriving * Bevel;
            outline[2 * i + 1] = corners[i] + arriving - leaving * Bevel;
        }
        rcMarkConvexPolyArea(&_context, &outline[0].x, outline.size(), _min.y, _max.y, RC_NULL_AREA, cells);
    }

    std::span<unsigned char> Pack(rcPolyMesh& polygons) const
    {
        // Recast leaves the flags at zero, and the default query filter refuses a polygon that has
        // no flag set, so without this no search would find anything.
        std::fill_n(polygons.flags, polygons.npolys, Walkable);
        dtNavMeshCreateParams tile{.verts = polygons.verts,
                                   .vertCount = polygons.nverts,
                                   .polys = polygons.polys,
                                   .polyFlags = polygons.flags,
                                   .polyAreas = polygons.areas,
                                   .polyCount = polygons.npolys,
                                   .nvp = polygons.nvp,
                                   .walkableHeight = _surface.AgentHeight,
                                   .walkableRadius = _surface.AgentRadius,
                                   .walkableClimb = _surface.StepHeight,
                                   .cs = polygons.cs,
                                   .ch = polygons.ch,
                                   .buildBvTree = true};
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size));
        return {data, static_cast<std::size_t>(size)};
    }

    const NavSurface& _surface;
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    // Both lists point into the span given to the constructor, which has to outlive the baker.
    std::vector<const Shape*> _ground;
    std::vector<const Shape*> _obstacles;
    Vec3 _min;
    Vec3 _max;
};

} // namespace

NavMesh::NavMesh(const NavSurface& surface, std::span<const Shape> solids)
{
    const std::span<unsigned char> data = Baker(surface, solids).Run();
    if (data.empty())
        return;
    _mesh = std::make_unique<dtNavMesh>();
    // The flag hands the data over to the mesh, which frees it when it is destroyed.
    Require(dtStatusSucceed(_mesh->init(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA)));
    _query = std::make_unique<dtNavMeshQuery>();
    Require(dtStatusSucceed(_query->init(_mesh.get(), MostSearchNodes)));
    _filter = std::make_unique<dtQueryFilter>();
}

// Defined here, where the Detour types are complete. Members are destroyed in reverse order, so
// the query goes before the mesh it points to.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float reach) const
{
    // Nearly every point is on the mesh or just beside it, where a small search is enough.
    constexpr float Close = 0.5f;
    if (!_query)
        return std::nullopt;
    for (const float radius : {std::min(Close, reach), reach})
    {
        // Only the horizontal search widens; the vertical one is always the full Reach, whatever
        // `reach` is.
        const Vec3 extents(radius, Reach, radius);
        Place place{};
        _query->findNearestPoly(&point.x, &extents.x, Filter(), &place.polygon, &place.point.x);
        // The search box is square and a polygon that touches it may have its nearest point
        // outside the circle, so the distance is checked again. A point 1.2 m from the mesh fails
        // at 0.5 and is found in the second round.
        if (place.polygon != 0 && std::hypot(place.point.x - point.x, place.point.z - point.z) <= radius)
            return place;
    }
    return std::nullopt;
}

NavMesh::Path NavMesh::Search(const Place& from, const Place& to)
{
    int count = 0;
    _query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, Filter(), _path.data(), &count, LongestPath);
    // Keeps the path from ever being empty, so that the lines below can read its last polygon.
    if (count == 0)
        _path[count++] = from.polygon;
    Vec3 end = to.point;
    // The path stops short of the goal's polygon, so the end becomes the point of the last polygon
    // that is nearest to the goal.
    if (_path[count - 1] != to.polygon)
        _query->closestPointOnPoly(_path[count - 1], &to.point.x, &end.x, nullptr);
    return {std::span(_path).first(count), end};
}

} // namespace cafe
