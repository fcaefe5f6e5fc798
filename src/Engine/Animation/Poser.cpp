/*
 * Mixes clip samples in memory and writes to the scene objects only in Apply and Restore. Each
 * node carries its rest pose, the result of the finished layers, the layer under way and the
 * latest sample. Clips are bound to nodes by name on first use, and the binding is kept for later
 * pictures.
 */
#include "Engine/Animation/Poser.h"

#include <algorithm>

namespace cafe
{
namespace
{

NodePose PoseOf(const SceneObject& object)
{
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void SetPose(SceneObject& object, const NodePose& pose)
{
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
    object.SetLocalScale(pose.scale);
}

void MoveTowards(NodePose& pose, const NodePose& target, float share)
{
    pose = share >= 1 ? target : Lerp(pose, target, share);
}

} // namespace

void Poser::Begin()
{
    // Bound clips refer to nodes by index, so when an object is gone both lists are dropped
    // together and built again by Blend.
    if (!std::ranges::all_of(_nodes, [](const Node& node) { return static_cast<bool>(node.object); }))
    {
        _nodes.clear();
        _clips.clear();
    }
    // Whatever the objects show now is taken as rest, so an earlier pose must have been restored
    // by this point.
    for (Node& node : _nodes)
        node.rest = node.below = node.layer = PoseOf(*node.object);
}

void Poser::Blend(const AnimationClip* clip, float time, float share)
{
    // Binding may add nodes, so it comes before the loops over them.
    const BoundClip* bound = clip ? &Bind(*clip) : nullptr;
    // A track sets one property only. Starting from the layers below fills in the properties and
    // nodes that the clip does not move.
    for (Node& node : _nodes)
        node.sample = node.below;
    for (std::size_t i = 0; bound && i < bound->nodes.size(); ++i)
    {
        if (bound->nodes[i] >= 0)
            clip->Tracks[i].Sample(time, _nodes[bound->nodes[i]].sample);
    }
    for (Node& node : _nodes)
        MoveTowards(node.layer, node.sample, share);
}

void Poser::EndLayer(float influence, std::span<const std::string> only)
{
    for (Node& node : _nodes)
    {
        if (only.empty() || std::ranges::find(only, node.object->Name) != only.end())
            MoveTowards(node.below, node.layer, influence);
        // The next layer starts from the result so far, which also discards what this layer did to
        // nodes it may not move.
        node.layer = node.below;
    }
}

void Poser::Apply()
{
    for (const Node& node : _nodes)
        SetPose(*node.object, node.below);
}

void Poser::Restore()
{
    for (const Node& node : _nodes)
        SetPose(*node.object, node.rest);
}

const Poser::BoundClip& Poser::Bind(const AnimationClip& clip)
{
    if (const auto found = std::ranges::find(_clips, &clip, &BoundClip::clip); found != _clips.end())
        return *found;
    BoundClip bound{&clip, {}};
    for (const AnimationTrack& track : clip.Tracks)
    {
        SceneObject* object = track.node.empty() ? &_root : _root.FindBelow(track.node);
        bound.nodes.push_back(object ? NodeOf(*object) : -1);
    }
    // The reference holds until another clip is bound, as the list may then move.
    return _clips.emplace_back(std::move(bound));
}

int Poser::NodeOf(SceneObject& object)
{
    const auto found = std::ranges::find(_nodes, &object, [](const Node& node) { return node.object.Get(); });
    const auto index = static_cast<int>(found - _nodes.begin());
    if (found == _nodes.end())
    {
        // A node can join in the middle of a pose. Objects are not written before Apply, so what
        // it shows is still its rest pose, and no earlier layer has moved it.
        const NodePose rest = PoseOf(object);
        _nodes.push_back({object, rest, rest, rest, rest});
    }
    return index;
}

} // namespace cafe
