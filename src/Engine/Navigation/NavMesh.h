#pragma once

#include "Engine/Physics/Shape.h"

#include <memory>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace cafe
{

class NavSurface;

/// The polygons of one bake and the searches over them. Its surface owns it; routes share it until they notice that it
/// has been replaced.
class NavMesh
{
public:
    using Polygon = unsigned int;
    static constexpr int LongestPath = 256;
    /// How far from the mesh an agent or its destination may be.
    static constexpr float Reach = 4;

    struct Place
    {
        Polygon polygon;
        Vec3 point;
    };

    struct Path
    {
        /// Valid until the next search.
        std::span<const Polygon> polygons;
        Vec3 end;
    };

    /// Bakes with the surface's settings. Without any ground the mesh is empty and finds nothing.
    NavMesh(const NavSurface& surface, std::span<const Shape> solids);
    ~NavMesh();

    std::optional<Place> Nearest(Vec3 point, float reach = Reach) const;
    /// Ends as near to `to` as can be reached.
    Path Search(const Place& from, const Place& to);

    dtNavMeshQuery* Query() const { return _query.get(); }
    const dtQueryFilter* Filter() const { return _filter.get(); }

private:
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    std::array<Polygon, LongestPath> _path{};
};

} // namespace cafe
