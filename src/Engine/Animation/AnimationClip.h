#pragma once

#include "Engine/Assets/Asset.h"

namespace cafe
{

/// Where a node stands within its parent.
struct NodePose
{
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

NodePose Lerp(const NodePose& from, const NodePose& to, float t);

/// The keys of one property of one node. Time runs linearly between them and stands still beyond them.
struct AnimationTrack
{
    enum class Target
    {
        Position,
        Rotation,
        Scale
    };

    void Sample(float time, NodePose& pose) const;

    /// Empty for the model's root, which templates rename.
    std::string node;
    Target target = Target::Position;
    std::vector<float> times;
    /// Rotations as (x, y, z, w).
    std::vector<Vec4> values;
};

/// A motion of named nodes; a part of a model: "models/characters/clips.glb#walk".
class AnimationClip final : public Asset
{
public:
    std::string Name;
    /// In seconds.
    float Length = 0;
    std::vector<AnimationTrack> Tracks;
};

} // namespace cafe
