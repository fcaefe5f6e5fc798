#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Renderable.h"

namespace cafe
{

class Outline;

/// Shows a mesh. Batching is the renderer's business and needs no flags.
class MeshRenderer : public Renderable
{
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;
    Bounds LocalBounds() const override;

    Ref<cafe::Mesh> Mesh;
    /// Without one the mesh shows its vertex colours.
    Ref<cafe::Material> Material;
    /// Multiplies the material's colour, for this renderer alone.
    Color Tint;
    /// What is flat on the ground casts none in any case.
    bool CastShadows = true;
    bool ReceiveShadows = true;

    /// Set by the `Outline` that covers it.
    Ref<Outline> OutlinedBy;
};

/// Shows a mesh that is bent by bones, by a blend shape, or by both.
class SkinnedMeshRenderer final : public MeshRenderer
{
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    /// One for each of the mesh's bind poses.
    std::vector<Ref<SceneObject>> Bones;
    /// From 0 to 100.
    float BlendShapeWeight = 0;
};

/// Shows a box, or with a height of 0 a flat piece of ground. The object stands at the middle of its underside.
class BoxRenderer final : public MeshRenderer
{
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Vec3 Size{1, 0, 1};

private:
    cafe::Mesh _box;
};

} // namespace cafe
