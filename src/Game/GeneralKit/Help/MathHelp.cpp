/*
 * Plane geometry for directions, segments and projections, plus conversions of points between an
 * object's space and the world. The segment test sorts each segment's ends by x and solves the two
 * line equations, with a separate path for near-vertical segments, whose slope would be huge or
 * undefined. The projection and distance functions build on one another, from `Projection` up to
 * `DistanceToLine`.
 */
#include "Game/GeneralKit/Help/MathHelp.h"

#include "Engine/Core/Random.h"

#include <algorithm>
#include <cmath>

namespace cafe::MathHelp
{
namespace
{

constexpr float DegreesPerRadian = 57.29578f;
// Negative, so that the usual counter-clockwise formula turns clockwise: (0, 1) turned by 90
// degrees becomes (1, 0).
constexpr float RadiansPerClockwiseDegree = -0.017453292f;
constexpr float FullTurn = 360;
constexpr float NearVerticalWidth = 0.05f;
constexpr float ShortestDirection = 0.00001f;

// The unit vector, or zero for a vector too short to be divided by its length.
Vec2 DirectionOf(Vec2 vector)
{
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec2(0);
}

bool IsBetween(float value, float a, float b)
{
    return value >= std::min(a, b) && value <= std::max(a, b);
}

// The ends are sorted by x, so the width is never negative. `Slope`, `Intercept` and `At` divide
// by that width and are meant for segments that are not vertical.
struct Segment
{
    Segment(Vec2 a, Vec2 b) : left(a.x > b.x ? b : a), right(a.x > b.x ? a : b) {}

    bool IsVertical() const { return right.x - left.x <= NearVerticalWidth; }
    bool Spans(float x) const { return IsBetween(x, left.x, right.x); }
    float Slope() const { return (right.y - left.y) / (right.x - left.x); }
    float Intercept() const { return left.y - left.x * Slope(); }
    Vec2 At(float x) const { return {x, Intercept() + Slope() * x}; }

    Vec2 left;
    Vec2 right;
};

std::optional<Vec2> Crossing(const Segment& first, const Segment& second)
{
    // A lone vertical segment is swapped into first place. The swapped call cannot swap again, as
    // its second segment is not vertical.
    if (second.IsVertical())
        return first.IsVertical() ? std::nullopt : Crossing(second, first);
    if (first.IsVertical())
    {
        // The near-vertical segment is taken to stand at its left end's x, which ignores a lean of
        // up to 0.05.
        const Vec2 point = second.At(first.left.x);
        const bool crosses = second.Spans(point.x) && IsBetween(point.y, first.left.y, first.right.y);
        return crosses ? std::optional(point) : std::nullopt;
    }
    // Equal slopes give an x that no segment spans.
    const float x = (second.Intercept() - first.Intercept()) / (first.Slope() - second.Slope());
    return first.Spans(x) && second.Spans(x) ? std::optional(first.At(x)) : std::nullopt;
}

} // namespace

float RotationTo2D(Vec2 dir)
{
    // `atan2` answers from -180 to 180, so (0, -1) gives -90 and becomes 270.
    const float angle = std::atan2(dir.y, dir.x) * DegreesPerRadian;
    // The least of negative angles round up to a full turn.
    return angle < 0 ? std::fmod(angle + FullTurn, FullTurn) : angle;
}

Vec2 RotateClockWise(Vec2 dir, float angle)
{
    const float cosine = std::cos(angle * RadiansPerClockwiseDegree);
    const float sine = std::sin(angle * RadiansPerClockwiseDegree);
    return {dir.x * cosine - dir.y * sine, dir.x * sine + dir.y * cosine};
}

float AngleBetween(Vec2 a, Vec2 b)
{
    // In doubles: next to 1, a float's rounding alone is worth a fiftieth of a degree.
    const glm::dvec2 first = a;
    const glm::dvec2 second = b;
    const double cosine = glm::dot(first, second) / (glm::length(first) * glm::length(second));
    // Rounding can push the cosine just past 1, where `acos` has no answer, hence the clamp.
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0))) * DegreesPerRadian;
}

bool HasIntersection2D(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2, Vec2& intersection)
{
    const std::optional<Vec2> crossing = Crossing({start1, end1}, {start2, end2});
    intersection = crossing.value_or(Vec2(0));
    return crossing.has_value();
}

Vec2 GetBisector(Vec2 a, Vec2 b)
{
    // Both are brought to unit length first, or the longer would pull the result its way: (10, 0)
    // and (0, 1) give about (0.71, 0.71).
    return DirectionOf(DirectionOf(a) + DirectionOf(b));
}

Vec2 PointOnDistance(Vec2 start, Vec2 end, float distance)
{
    // When both points coincide there is no direction, and the result is `start` whatever the
    // distance.
    return start + DirectionOf(end - start) * distance;
}

Vec2 RandomPointOnLine(Vec2 start, Vec2 end)
{
    return Lerp(start, end, Random::Float());
}

Vec3 WorldToLocal(const SceneObject& transform, Vec3 point)
{
    return transform.ToLocal(point);
}

Vec3 LocalToWorld(const SceneObject& transform, Vec3 point)
{
    return transform.ToWorld(point);
}

Vec2 Projection(Vec2 vec, Vec2 projectOn)
{
    // Dividing by the squared length lets `projectOn` have any length but zero: (3, 4) onto (2, 0)
    // is (2, 0) * 6 / 4 = (3, 0).
    return projectOn * (glm::dot(vec, projectOn) / glm::dot(projectOn, projectOn));
}

Vec2 ProjectionOnRay(Vec2 point, Vec2 start, Vec2 direction)
{
    return start + Projection(point - start, direction);
}

float DistanceToRay(Vec2 point, Vec2 start, Vec2 direction)
{
    return glm::distance(point, ProjectionOnRay(point, start, direction));
}

float DistanceToLine(Vec2 point, Vec2 start, Vec2 end)
{
    // Equal ends would give the projection a zero direction, so they take the path below.
    if (start != end && IsBetween(point.x, start.x, end.x) && IsBetween(point.y, start.y, end.y))
        return DistanceToRay(point, start, end - start);
    return std::min(glm::distance(point, start), glm::distance(point, end));
}

} // namespace cafe::MathHelp
