#pragma once

#include "Engine/Navigation/NavMesh.h"

class dtPathCorridor;

namespace cafe
{

/// One agent's place on the current surface, and the strip of polygons that leads from there to its goal.
class Route
{
public:
    Route();
    ~Route();

    /// Starts afresh, without a goal, at the nearest walkable point. False when there is none.
    bool StartAt(Vec3 point);
    void Drop() { _mesh = nullptr; }
    /// False also when the surface has gone or has been baked anew. All that follows needs it true.
    bool IsOnSurface() const;

    /// False, and nothing changes, when the point is far from the surface.
    bool LeadTo(Vec3 point);

    Vec3 Position() const;
    Vec3 End() const;
    /// The point to head for; none at the end.
    std::optional<Vec3> NextCorner();
    /// Slides along the edge of the surface where the step would leave it.
    void Move(Vec3 step);

private:
    static constexpr int CornersInSight = 3;

    std::shared_ptr<NavMesh> _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
    int _looksUntilShortcut = 0;
};

} // namespace cafe
