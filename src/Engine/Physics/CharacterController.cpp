#include "Engine/Physics/CharacterController.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace cafe
{
namespace
{

/// The room left after sliding off something.
constexpr float Skin = 0.001f;
/// Ground further below than this is a chasm, over which it keeps its height.
constexpr float DeepestFall = 20;

} // namespace

REGISTER_TYPE(CharacterController);

void CharacterController::Describe(Fields& fields)
{
    DESCRIBE(fields, Radius, Height, StepOffset);
}

void CharacterController::Move(Vec3 motion)
{
    Vec3 foot = Object().Position();
    const Vec3 stride(motion.x, 0, motion.z);
    const float length = glm::length(stride);

    _obstacles.clear();
    const Bounds reach{foot, {length + Radius * 2, DeepestFall, length + Radius * 2}};
    for (const auto& [collider, shape] : PhysicsWorld::Get().Near(reach))
    {
        if (!collider->IsTrigger && !collider->IsMoving())
            _obstacles.push_back({*shape});
    }

    // Steps shorter than the radius cannot get past even the thinnest wall.
    const int steps = static_cast<int>(std::ceil(length / (Radius / 3)));
    for (int step = 0; step < steps; ++step)
        foot = Slide(foot, stride / static_cast<float>(steps));
    foot.y = HeightAfterFall(foot, motion.y);
    Object().SetPosition(foot);
}

Shape CharacterController::BodyAt(Vec3 foot) const
{
    return {.center = foot + Axis::Up * ((StepOffset + Height) / 2),
            .halfSize = {0, std::max((Height - StepOffset) / 2 - Radius, 0.0f), 0},
            .radius = Radius};
}

// The one rule: no step may end deeper in anything than it began. So nothing can squeeze the body through a wall,
// and what has appeared around it does not hold it.
Vec3 CharacterController::Slide(Vec3 foot, Vec3 step)
{
    constexpr int MostCorrections = 4;
    /// Against an edge below or above, the way out is all but vertical and tells nothing.
    constexpr float FlattestPush = 0.1f;

    const Shape before = BodyAt(foot);
    for (Obstacle& obstacle : _obstacles)
    {
        const float depth = Radius + obstacle.shape.radius - glm::length(before.GapFrom(obstacle.shape));
        obstacle.allowedDepth = depth > Radius - Skin ? std::numeric_limits<float>::max() : std::max(depth, 0.0f);
    }

    Vec3 target = foot + step;
    for (int round = 0; round <= MostCorrections; ++round)
    {
        // The deepest first: at a seam in a wall that is the face, not the next piece's corner.
        const Shape body = BodyAt(target);
        float deepest = 0;
        Vec3 away;
        for (const Obstacle& obstacle : _obstacles)
        {
            const Vec3 gap = body.GapFrom(obstacle.shape);
            const float excess = Radius + obstacle.shape.radius - glm::length(gap) - obstacle.allowedDepth;
            if (excess > deepest)
            {
                deepest = excess;
                away = Normalized(gap) * Vec3(1, 0, 1);
            }
        }
        if (deepest == 0)
            return glm::distance(target, foot) <= glm::length(step) + 2 * Skin ? target : foot;
        if (glm::length(away) < FlattestPush)
            break;
        target += away * ((deepest + Skin) / glm::dot(away, away));
    }
    return foot;
}

float CharacterController::HeightAfterFall(Vec3 foot, float rise) const
{
    const Vec3 knee = foot + Axis::Up * StepOffset;
    std::optional<float> drop;
    for (const Obstacle& obstacle : _obstacles)
    {
        if (const auto distance = obstacle.shape.Raycast(knee, -Axis::Up, drop.value_or(DeepestFall)))
            drop = distance;
    }
    return std::max(foot.y + rise, drop ? knee.y - *drop : foot.y);
}

} // namespace cafe
