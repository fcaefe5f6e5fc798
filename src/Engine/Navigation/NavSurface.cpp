/*
 * Collects the solid colliders of a scene, bakes them into a mesh and answers point and path
 * queries from it. Each surface bakes when it is created and then goes to the front of a shared
 * list, from which Current takes the first that is enabled. Before the first bake the queries find
 * nothing.
 */
#include "Engine/Navigation/NavSurface.h"

#include "Engine/Core/Engine.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"

#include <DetourNavMeshQuery.h>

namespace cafe
{
namespace
{

struct LoadedSurfaces final : Owner
{
    std::vector<Ref<NavSurface>> newestFirst;
};

} // namespace

REGISTER_TYPE(NavSurface);
REGISTER_TYPE(NavIgnore);

NavSurface* NavSurface::Current()
{
    for (const Ref<NavSurface>& surface : Engine::System<LoadedSurfaces>().newestFirst)
    {
        // A disabled surface is passed over but stays listed, so an older one stands in until it
        // is enabled again.
        if (surface && surface->IsEnabled())
            return surface.Get();
    }
    return nullptr;
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Describe(Fields& fields)
{
    DESCRIBE(fields, Size, AgentRadius, AgentHeight, StepHeight, CellSize);
}

void NavSurface::OnCreate()
{
    Bake();
    auto& surfaces = Engine::System<LoadedSurfaces>().newestFirst;
    std::erase(surfaces, nullptr);
    surfaces.insert(surfaces.begin(), this);
}

void NavSurface::Bake(bool asItStands)
{
    std::vector<Shape> solids;
    for (const auto& root : Object().GetScene()->Roots())
    {
        for (const Collider* collider : root->FindAllInChildren<Collider>())
        {
            // The two modes differ in more than activity: a bake of things as they stand pays no
            // heed to NavIgnore.
            const bool counts = asItStands ? collider->IsRunning() : !collider->Object().FindInParents<NavIgnore>();
            if (counts && !collider->IsTrigger && !collider->IsMoving())
                solids.push_back(collider->WorldShape());
        }
    }
    // Replaces the mesh instead of changing it, so routes that share the old one can finish with
    // it and tell the two apart by address.
    _mesh = std::make_shared<NavMesh>(*this, solids);
}

std::optional<Vec3> NavSurface::NearestPoint(Vec3 point, float reach) const
{
    const auto place = _mesh ? _mesh->Nearest(point, reach) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) const
{
    const auto start = _mesh ? _mesh->Nearest(from) : std::nullopt;
    const auto goal = start ? _mesh->Nearest(to) : std::nullopt;
    if (!goal)
        return {};
    const NavMesh::Path path = _mesh->Search(*start, *goal);
    std::vector<Vec3> corners(NavMesh::LongestPath);
    int count = 0;
    // The polygons lie in the mesh's own buffer, so they are used before anything searches again.
    _mesh->Query()->findStraightPath(&start->point.x, &path.end.x, path.polygons.data(),
                                     static_cast<int>(path.polygons.size()), &corners[0].x, nullptr, nullptr, &count,
                                     NavMesh::LongestPath);
    corners.resize(count);
    return corners;
}

} // namespace cafe
