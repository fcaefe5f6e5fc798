/*
 * Keeps an agent's position and its strip of polygons in a Detour corridor, tied to the mesh it
 * was started on. StartAt has to succeed first; LeadTo then lays a path, NextCorner reads the next
 * point from it and Move shifts the position along it. Once the current surface has another mesh,
 * the route has to be started again.
 */
#include "Engine/Navigation/Route.h"

#include "Engine/Navigation/NavSurface.h"

#include <DetourPathCorridor.h>

namespace cafe
{

Route::Route() : _corridor(std::make_unique<dtPathCorridor>())
{
    // The corridor wants one spare place.
    if (!_corridor->init(NavMesh::LongestPath + 1))
        throw std::bad_alloc();
}

Route::~Route() = default;

bool Route::StartAt(Vec3 point)
{
    const NavSurface* surface = NavSurface::Current();
    const auto place = surface ? surface->_mesh->Nearest(point) : std::nullopt;
    _mesh = place ? surface->_mesh : nullptr;
    if (place)
        _corridor->reset(place->polygon, &place->point.x);
    return place.has_value();
}

bool Route::IsOnSurface() const
{
    const NavSurface* surface = NavSurface::Current();
    // The route's share keeps its old mesh alive, so a new one cannot turn up at the same address
    // and pass for it.
    return surface && _mesh == surface->_mesh;
}

bool Route::LeadTo(Vec3 point)
{
    const auto goal = _mesh->Nearest(point);
    if (!goal)
        return false;
    const NavMesh::Path path = _mesh->Search({_corridor->getFirstPoly(), Position()}, *goal);
    // Replaces the path and the target but not the position, which is why the search starts from
    // the corridor's own first polygon.
    _corridor->setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    // The next look with more than one corner in sight tries a shortcut at once; after that, every
    // sixteenth such look does.
    _looksUntilShortcut = 0;
    return true;
}

Vec3 Route::Position() const
{
    const float* point = _corridor->getPos();
    return {point[0], point[1], point[2]};
}

Vec3 Route::End() const
{
    const float* point = _corridor->getTarget();
    return {point[0], point[1], point[2]};
}

std::optional<Vec3> Route::NextCorner()
{
    constexpr int LooksBetweenShortcuts = 15;
    constexpr float LongestShortcut = 12;

    std::array<Vec3, CornersInSight> corners;
    std::array<unsigned char, CornersInSight> flags;
    std::array<dtPolyRef, CornersInSight> polygons;
    const auto look = [&] {
        return _corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), CornersInSight, _mesh->Query(),
                                      _mesh->Filter());
    };

    int count = look();
    // A search over polygons can bend round nothing, and a sidestep can leave a kink: cut a corner that is in sight.
    if (count > 1 && --_looksUntilShortcut < 0)
    {
        _looksUntilShortcut = LooksBetweenShortcuts;
        _corridor->optimizePathVisibility(&corners[1].x,
                                          std::min(glm::distance(corners[1], Position()), LongestShortcut),
                                          _mesh->Query(), _mesh->Filter());
        // The shortcut may have changed the path, so the corners found before it are out of date.
        count = look();
    }
    // Detour drops leading corners within a centimetre of the position, so NavAgent::Walk can
    // divide by the distance to this one.
    return count > 0 ? std::optional(corners[0]) : std::nullopt;
}

void Route::Move(Vec3 step)
{
    const Vec3 target = Position() + step;
    // Also updates the strip of polygons as the position crosses from one to another.
    _corridor->movePosition(&target.x, _mesh->Query(), _mesh->Filter());
}

} // namespace cafe
