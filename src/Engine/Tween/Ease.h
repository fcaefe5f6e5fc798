#pragma once

namespace cafe
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    InBack,
    OutBack
};

/// Maps a share of the time, 0 to 1, to a share of the way. The back eases overshoot.
float Eased(Ease ease, float t);

} // namespace cafe
