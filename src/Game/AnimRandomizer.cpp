/*
 * Sends a figure from waypoint to waypoint and keeps its animator in step. Enabling it starts the
 * delayed clip at once, and after one frame the endless wander loop and a per-frame update of
 * "Walk".
 */
#include "Game/AnimRandomizer.h"

namespace cafe
{

namespace
{

constexpr float ShortestStay = 4;
constexpr float LongestStay = 10;
constexpr float MillisecondsPerSecond = 1000;

} // namespace

REGISTER_TYPE(AnimRandomizer);

void AnimRandomizer::Describe(Fields& fields)
{
    DESCRIBE(fields, _animator, _dots, _clip, _agent);
}

void AnimRandomizer::OnEnable()
{
    SetOff().Detach();
}

Task<> AnimRandomizer::Test2()
{
    // Rounded to whole milliseconds: a draw of 1.2346 seconds waits 1.235.
    const float milliseconds = std::nearbyint(Random::Float(0, _clip->Length) * MillisecondsPerSecond);
    co_await Delay(milliseconds / MillisecondsPerSecond);
    _animator->SetBool("Play", true);
}

Task<> AnimRandomizer::SetOff()
{
    // The agent sits out the first frame, in which the navigation surface may not be there yet.
    _agent->SetEnabled(false);
    Test2().Detach();
    _targetPose = Object().Position();
    co_await NextFrame();
    _agent->SetEnabled(true);
    _agent->Warp(_targetPose);
    Wander().Detach();
    EveryFrame().Subscribe(*this, [this] { _animator->SetBool("Walk", _agent->IsMoving()); });
}

Task<> AnimRandomizer::Wander()
{
    while (true)
    {
        // The stay counts from the last choice, not from the arrival, so a long walk can be
        // redirected midway.
        co_await Delay(Random::Float(ShortestStay, LongestStay));
        _targetPose = Random::Pick(_dots)->Position();
        // If the agent does not accept the destination, the figure jumps there instead.
        if (!_agent->SetDestination(_targetPose))
            _agent->Warp(_targetPose);
    }
}

} // namespace cafe
