#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Geometry.h"

namespace cafe
{

/// The joints that move one vertex. The weights add up to 1.
struct VertexSkin
{
    glm::u8vec4 joints;
    Vec4 weights;
};

/// Triangles, from a model or built in code. Every per-vertex list is as long as `Positions`, or empty. Whoever fills
/// `Positions` calls `RecalculateBounds`.
class Mesh final : public Asset
{
public:
    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Tangents;
    /// sRGB, not linear as in a model file.
    std::vector<Rgba> Colors;
    /// From the picture's lower left, not its upper left as in a model file.
    std::vector<Vec2> Uvs;
    /// Three a triangle (a, b, c), whose front is the side that cross(b - a, c - a) points to.
    std::vector<std::uint32_t> Indices;

    std::vector<VertexSkin> Skin;
    /// For each joint, from the mesh's space to the joint's.
    std::vector<Mat4> BindPoses;
    /// How far each vertex moves at the blend shape's full weight.
    std::vector<Vec3> BlendShape;

    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();
    void RecalculateNormals();
    /// Leaves none for a mesh without texture coordinates.
    void RecalculateTangents();

    /// Normals that agree wherever vertices coincide, so that a hull pushed out along them has no cracks.
    const std::vector<Vec3>& HullNormals() const;

private:
    Bounds _bounds;
    mutable std::vector<Vec3> _hullNormals;
};

} // namespace cafe
