#pragma once

#include "Engine/Graphics/DrawList.h"

#include <glm/ext/vector_int4_sized.hpp>

namespace cafe
{

/// Merges all the meshes of a picture into one list of world-space triangles, afresh for every picture.
///
/// The models are so small that posing everything in view takes a millisecond or two. In return a picture needs one
/// draw call for each texture, whatever moves or bends, and faces turned away never reach the graphics card.
class MeshBatcher
{
public:
    struct Vertex
    {
        Vec3 position;
        /// In w, how it is lit: 1 with shadows, 0 without, -1 not at all.
        glm::i8vec4 normal;
        Rgba color;
        Vec2 uv;
    };

    struct State
    {
        const Texture* texture;
        bool translucent;
        /// Stands where the see-through sphere may open a window in it.
        bool windowed;

        bool operator==(const State&) const = default;
    };

    struct Batch
    {
        State state;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void Build(const DrawList& list);

    std::span<const Vertex> Vertices() const { return _vertices; }
    /// Those of the batches, and after them those of the shadow casters.
    std::span<const std::uint32_t> Indices() const { return _indices; }
    /// In order of drawing.
    std::span<const Batch> Batches() const { return _batches; }
    std::size_t ShadowIndexCount() const { return _shadowIndices.size(); }

private:
    struct Item
    {
        const MeshDraw* draw;
        State state;
        /// The mesh's outline: a slightly larger copy of which only the far side is drawn.
        bool isHull;
        std::tuple<bool, float, std::uint32_t, bool, float> order;
    };

    void ListItems(const DrawList& list);
    void AddVertices(const Item& item, const DrawList& list);
    void AddTriangles(const Item& item, const DrawList& list, std::uint32_t firstVertex);

    std::vector<Item> _items;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _shadowIndices;
    std::vector<Batch> _batches;
};

} // namespace cafe
