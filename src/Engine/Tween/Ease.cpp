/*
 * Bends time into progress with one formula per ease, after pinning times at or beyond either end
 * to exactly 0 or 1.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace cafe
{
namespace
{

// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
float Back(float t)
{
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    }
    return t;
}

} // namespace cafe
