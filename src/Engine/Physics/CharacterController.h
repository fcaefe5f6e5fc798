#pragma once

#include "Engine/Physics/Collider.h"

namespace cafe
{

/// Walks an upright capsule, whose foot is the object's position, among the solid fixtures. Nothing ever pushes it:
/// other actors pass through it, and it can walk out of a prop that appears around it. It is no collider itself, so
/// that a zone hears of its object once, through the trigger beside it.
class CharacterController final : public Component, public virtual IMover
{
public:
    void Describe(Fields& fields) override;

    /// Slides along what is in the way, however long the motion. It falls no further than to the ground, and not at
    /// all where there is none.
    void Move(Vec3 motion);

    float Radius = 0.35f;
    float Height = 1.6f;
    /// It steps onto anything lower than this.
    float StepOffset = 0.25f;

private:
    struct Obstacle
    {
        Shape shape;
        float allowedDepth = 0;
    };

    Shape BodyAt(Vec3 foot) const;
    Vec3 Slide(Vec3 foot, Vec3 step);
    float HeightAfterFall(Vec3 foot, float rise) const;

    /// Those near the current move; kept for its storage.
    std::vector<Obstacle> _obstacles;
};

} // namespace cafe
