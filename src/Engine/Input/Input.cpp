/*
 * Queues what the host feeds and tells it, in order, once in each input phase. Tell keeps the list
 * of held fingers in step with the events, and losing the focus queues a cancel for the fingers
 * involved.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Engine.h"

#include <algorithm>

namespace cafe
{

Input& Input::Get()
{
    return Engine::System<Input>();
}

Input::Input()
{
    Engine::Current().On(Phase::Input).Subscribe(*this, [this] { TellAll(); });
    Engine::Current().OnFocus.Subscribe(*this, [this](bool focused) {
        if (!focused)
            CancelTouches();
    });
}

void Input::TellAll()
{
    _primaryWentDown = false;
    // The swap lets handlers feed more input without disturbing the loop; it waits for the next
    // TellAll.
    _telling.swap(_queue);
    for (const Signal& signal : _telling)
        std::visit([this](const auto& value) { Tell(value); }, signal);
    _telling.clear();
}

void Input::Tell(const Touch& touch)
{
    const auto held = std::ranges::find(_touches, touch.finger, &Touch::finger);
    // A Down must be of a finger not yet held, and any other phase of one that is.
    if ((held == _touches.end()) != (touch.phase == TouchPhase::Down))
        return;

    if (touch.phase == TouchPhase::Down)
    {
        _primaryWentDown |= _touches.empty();
        _touches.push_back(touch);
        OnFingerDown.Raise(touch);
    }
    else if (touch.phase == TouchPhase::Move)
    {
        *held = touch;
        OnFingerMove.Raise(touch);
    }
    else
    {
        // Removed before the event, so handlers no longer find the finger in Touches.
        _touches.erase(held);
        OnFingerUp.Raise(touch);
    }
}

// The system does not tell of a finger that is lifted while another application has the focus.
void Input::CancelTouches()
{
    // Collected first, because Feed grows the queue that the loop below reads. A finger gathered
    // twice gets two cancels, and Tell drops the second.
    std::vector<Touch> fingers = _touches;
    for (const Signal& signal : _queue)
    {
        if (const auto* touch = std::get_if<Touch>(&signal))
            fingers.push_back(*touch);
    }
    for (const Touch& touch : fingers)
        Feed({touch.finger, TouchPhase::Cancel, touch.position});
}

} // namespace cafe
