#pragma once

/// The animator layer that raises a carrier's arms under the tray.
namespace cafe::CarryingPose
{

inline constexpr int Layer = 2;
inline constexpr float Carrying = 0.35f;
/// The animator's weight curve lowers the arms at both ends of the range.
inline constexpr float HeroEmptyHanded = 1;
inline constexpr float StaffEmptyHanded = 0;

} // namespace cafe::CarryingPose
