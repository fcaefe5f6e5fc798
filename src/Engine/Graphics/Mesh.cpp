/*
 * Derives a mesh's bounds, normals, tangents and hull normals from its vertex and index lists.
 * Tangents are built on the normals, so those must be up to date first. Hull normals are worked
 * out when first asked for and kept, and `RecalculateBounds` is what drops them after the
 * positions have changed.
 */
#include "Engine/Graphics/Mesh.h"

namespace cafe
{
namespace
{

/// Calls `visit` with the three vertex numbers of every triangle.
template <class Visit> void ForEachTriangle(const Mesh& mesh, Visit visit)
{
    // Adding to `i` instead of subtracting from the size keeps an empty list from wrapping round.
    // One or two indices left over are ignored.
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3)
        visit(mesh.Indices[i], mesh.Indices[i + 1], mesh.Indices[i + 2]);
}

// Vertices without a triangle and triangles without an area give a zero vector, which stays zero
// here instead of becoming NaN.
Vec3 UnitOrZero(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3();
}

} // namespace

void Mesh::RecalculateBounds()
{
    Vec3 min = Positions.empty() ? Vec3() : Positions.front();
    Vec3 max = min;
    for (const Vec3& position : Positions)
    {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    _bounds = Bounds::Between(min, max);
    // `HullNormals` compares only the lengths, so vertices that moved without changing in number
    // would otherwise keep their old hull.
    _hullNormals.clear();
}

void Mesh::RecalculateNormals()
{
    Normals.assign(Positions.size(), {});
    ForEachTriangle(*this, [this](auto a, auto b, auto c) {
        // The cross product is twice as long as the triangle's area, so large triangles pull
        // harder on a shared normal.
        const Vec3 byArea = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
        for (const auto vertex : {a, b, c})
            Normals[vertex] += byArea;
    });
    std::ranges::transform(Normals, Normals.begin(), UnitOrZero);
}

void Mesh::RecalculateTangents()
{
    Tangents.clear();
    if (Uvs.size() != Positions.size() || Normals.size() != Positions.size())
        return;
    std::vector<Vec3> alongU(Positions.size());
    std::vector<Vec3> alongV(Positions.size());
    ForEachTriangle(*this, [&](auto a, auto b, auto c) {
        const Vec3 ab = Positions[b] - Positions[a];
        const Vec3 ac = Positions[c] - Positions[a];
        const Vec2 uvB = Uvs[b] - Uvs[a];
        const Vec2 uvC = Uvs[c] - Uvs[a];
        // -1 where the texture lies mirrored on the triangle, which turns both sums the right way
        // round. It is 0 where the triangle has no area in the texture, so that such a triangle
        // adds nothing.
        const float orientation = glm::sign(uvB.x * uvC.y - uvC.x * uvB.y);
        for (const auto vertex : {a, b, c})
        {
            alongU[vertex] += (ab * uvC.y - ac * uvB.y) * orientation;
            alongV[vertex] += (ac * uvB.x - ab * uvC.x) * orientation;
        }
    });
    for (std::size_t i = 0; i < Positions.size(); ++i)
    {
        // Takes out the part along the normal, so that the tangent lies in the surface. In w goes
        // the side on which the texture's v axis lies, -1 when mirrored.
        const Vec3 tangent = UnitOrZero(alongU[i] - Normals[i] * glm::dot(Normals[i], alongU[i]));
        Tangents.emplace_back(tangent, glm::dot(glm::cross(Normals[i], tangent), alongV[i]) < 0 ? -1 : 1);
    }
}

const std::vector<Vec3>& Mesh::HullNormals() const
{
    if (_hullNormals.size() == Positions.size())
        return _hullNormals;
    // Exact coordinates are the key: vertices split for their colours or texture coordinates share
    // one sum, but those a rounding error apart do not.
    const auto placeOf = [this](std::size_t i) { return std::array{Positions[i].x, Positions[i].y, Positions[i].z}; };
    std::map<std::array<float, 3>, Vec3> sums;
    // Weighted by the angle at the corner, so that the way a face is cut into triangles makes no difference.
    const auto addCorner = [&](std::size_t corner, std::size_t next, std::size_t previous) {
        const Vec3 out = UnitOrZero(Positions[next] - Positions[corner]);
        const Vec3 back = UnitOrZero(Positions[previous] - Positions[corner]);
        // Rounding can push the dot product just past 1, where acos gives NaN. A square's corner
        // counts 90 degrees whole, and 45 + 45 when the diagonal cuts it.
        const float angle = std::acos(glm::clamp(glm::dot(out, back), -1.0f, 1.0f));
        sums[placeOf(corner)] += UnitOrZero(glm::cross(out, back)) * angle;
    };
    ForEachTriangle(*this, [&](auto a, auto b, auto c) {
        addCorner(a, b, c);
        addCorner(b, c, a);
        addCorner(c, a, b);
    });
    _hullNormals.resize(Positions.size());
    for (std::size_t i = 0; i < Positions.size(); ++i)
        _hullNormals[i] = UnitOrZero(sums[placeOf(i)]);
    return _hullNormals;
}

} // namespace cafe
