#pragma once

#include "Engine/Animation/AnimationClip.h"

namespace cafe
{

class Mesh;

/// A ".glb" file, brought into the engine's space. Its parts are its meshes, by the names of their nodes
/// ("models/x.glb#Body"), and its clips. The file also serves as a template: each node is an object with its renderer,
/// and the root of a model with clips has an `Animator`.
class Model final : public Asset
{
public:
    struct Node
    {
        std::string name;
        NodePose pose;
        std::vector<int> children;
        std::shared_ptr<Mesh> mesh;
        /// The nodes that bend the mesh, in the order of its joints.
        std::vector<int> bones;
    };

    Asset* FindPart(std::string_view name) override;
    /// Null when there is none.
    AnimationClip* FindClip(std::string_view name) const;

    std::vector<Node> Nodes;
    int Root = 0;
    std::vector<std::unique_ptr<AnimationClip>> Clips;
};

} // namespace cafe
