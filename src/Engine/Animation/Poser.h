#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// Blends clips onto the objects of one figure for the length of a picture, and puts them back afterwards.
/// A pose is `Begin`, any number of layers, `Apply`, and `Restore` once the picture is drawn.
class Poser
{
public:
    explicit Poser(SceneObject& root) : _root(root) {}

    void Begin();
    /// Fades the layer under way towards a clip; with none, towards the layers below.
    void Blend(const AnimationClip* clip, float time, float share);
    /// Lays that layer over those below, on the named nodes or on all.
    void EndLayer(float influence, std::span<const std::string> only);
    void Apply();
    void Restore();

private:
    struct Node
    {
        Ref<SceneObject> object;
        NodePose rest, below, layer, sample;
    };

    struct BoundClip
    {
        const AnimationClip* clip;
        /// For each track its node, or -1 when the figure has none of that name.
        std::vector<int> nodes;
    };

    const BoundClip& Bind(const AnimationClip& clip);
    int NodeOf(SceneObject& object);

    SceneObject& _root;
    std::vector<Node> _nodes;
    std::vector<BoundClip> _clips;
};

} // namespace cafe
