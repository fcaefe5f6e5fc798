#pragma once

#include "Engine/Scene/SceneObject.h"

namespace cafe
{

class NavMesh;

/// Where agents can walk. It is baked when its scene loads, from the solid fixtures of that scene, inactive ones
/// included: so it is the layout with everything unlocked. What reaches no higher than `StepHeight` above this object
/// is ground, and the rest is in the way.
class NavSurface final : public Component
{
public:
    /// The surface that was loaded last; null when there is none.
    static NavSurface* Current();

    NavSurface();
    ~NavSurface() override;
    void Describe(Fields& fields) override;

    /// The nearest walkable point, if there is one within `reach`.
    std::optional<Vec3> NearestPoint(Vec3 point, float reach = 4) const;

    /// The corners of the way, both ends included. It starts at the walkable point nearest to `from` and ends as near
    /// to `to` as an agent would get, so `back()` tells whether that is near enough. Empty far from the surface.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    /// Bakes anew. With `asItStands`, from the colliders that are enabled now, barriers included.
    void Bake(bool asItStands = false);

    /// Along x and z, centred on the object. Ground outside it is left out, and the bake's time grows with it.
    Vec2 Size{60, 60};
    /// How far ways keep from obstacles.
    float AgentRadius = 0.35f;
    float AgentHeight = 1.6f;
    float StepHeight = 0.25f;
    float CellSize = 0.15f;

protected:
    void OnCreate() override;

private:
    friend class Route;

    std::shared_ptr<NavMesh> _mesh;
};

/// Leaves the colliders on and below its object out of the bake: a barrier that will go, a thing that is moved about.
class NavIgnore final : public Component
{
};

} // namespace cafe
