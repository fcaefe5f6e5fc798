#pragma once

#include "Engine/Scene/SceneObject.h"

/// Geometry in the plane. Angles are in degrees.
namespace cafe::MathHelp
{

/// Counter-clockwise from the +x axis, from 0 up to 360.
float RotationTo2D(Vec2 dir);
Vec2 RotateClockWise(Vec2 dir, float angle);
/// From 0 to 180; not a number for a zero vector.
float AngleBetween(Vec2 a, Vec2 b);

/// Whether two segments cross. Parallel ones never do, nor do two that are both nearly vertical; `intersection` is zero
/// then.
bool HasIntersection2D(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2, Vec2& intersection);

/// The unit direction halfway between the two; zero when they are opposite.
Vec2 GetBisector(Vec2 a, Vec2 b);
Vec2 PointOnDistance(Vec2 start, Vec2 end, float distance);
Vec2 RandomPointOnLine(Vec2 start, Vec2 end);

Vec3 WorldToLocal(const SceneObject& transform, Vec3 point);
Vec3 LocalToWorld(const SceneObject& transform, Vec3 point);

Vec2 Projection(Vec2 vec, Vec2 projectOn);
/// These two measure to the whole line, behind `start` too.
Vec2 ProjectionOnRay(Vec2 point, Vec2 start, Vec2 direction);
float DistanceToRay(Vec2 point, Vec2 start, Vec2 direction);
/// To the line for a point inside the segment's bounding box; to the nearer end for any other.
float DistanceToLine(Vec2 point, Vec2 start, Vec2 end);

} // namespace cafe::MathHelp
