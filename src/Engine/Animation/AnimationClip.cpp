/*
 * Interpolates keyed tracks and whole poses; a sampled track writes only its own property of the
 * pose.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace cafe
{
namespace
{

Quat AsRotation(Vec4 value)
{
    return {value.w, value.x, value.y, value.z};
}

} // namespace

NodePose Lerp(const NodePose& from, const NodePose& to, float t)
{
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

void AnimationTrack::Sample(float time, NodePose& pose) const
{
    // Counts the keys at or before the time. With times 0, 1, 2 and time 1.5 that is 2, so keys 1
    // and 2 mix at 0.5. Before the first key or after the last both indices meet and t is 0.
    const auto passed = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t before = passed == 0 ? 0 : passed - 1;
    const std::size_t after = std::min(passed, times.size() - 1);
    const float t = before == after ? 0 : (time - times[before]) / (times[after] - times[before]);
    if (target == Target::Rotation)
        pose.rotation = Lerp(AsRotation(values[before]), AsRotation(values[after]), t);
    else
        (target == Target::Position ? pose.position : pose.scale) = Lerp(values[before], values[after], t);
}

} // namespace cafe
