/*
 * Turns raw finger touches into pointer events on scene objects. Down picks the object under the
 * finger and opens a press; Move uses that entry to start a drag, pass it on and notice the finger
 * leaving; Up removes the entry and sends the closing events. They share _presses, keyed by
 * finger, so a finger whose press was refused is ignored until it comes down again. Blocks stop
 * new presses and cancel an open one at its next move.
 */
#include "Engine/Ui/PointerRouter.h"

#include "Engine/Core/Engine.h"
#include "Engine/Ui/Arranger.h"
#include "Engine/Ui/ScrollView.h"

#include <algorithm>

namespace cafe
{
namespace
{

bool WantsDrag(const SceneObject& object, Vec2 direction)
{
    return std::ranges::any_of(object.Components(), [direction](const auto& component) {
        const auto* target = dynamic_cast<const PointerTarget*>(component.get());
        return target && target->IsRunning() && target->TakesTouches() && target->WantsDrag(direction);
    });
}

float DragThreshold(const SceneObject& object)
{
    const EventSystem* settings = EventSystem::Current();
    const auto* canvas = object.FindInParents<Canvas>();
    // The setting is multiplied by the canvas scale: 10 on a canvas scaled by 2 asks for 20
    // pixels.
    return (settings ? settings->DragThreshold : EventSystem::DefaultDragThreshold) *
           (canvas ? canvas->ScaleFactor() : 1);
}

} // namespace

PointerRouter& PointerRouter::Get()
{
    return Engine::System<PointerRouter>();
}

PointerRouter::PointerRouter()
{
    Input::Get().OnFingerDown.Subscribe(*this, [this](const Touch& touch) { Down(touch); });
    Input::Get().OnFingerMove.Subscribe(*this, [this](const Touch& touch) { Move(touch); });
    Input::Get().OnFingerUp.Subscribe(*this, [this](const Touch& touch) { Up(touch); });
}

bool PointerRouter::GroupsAllow(const SceneObject& object)
{
    const auto* group = FindEnabled<CanvasGroup>(object);
    if (group && !group->Interactable)
        return false;
    // A canvas ends the climb, so groups above it have no say; a group on the canvas's own object
    // still has.
    return !object.Parent() || object.Find<Canvas>() || GroupsAllow(*object.Parent());
}

Subscription PointerRouter::Block(Lifetime& lifetime)
{
    // Ended blocks are swept out only here, so IsBlocked has to test for activity itself.
    std::erase_if(_blocks, [](const Subscription& block) { return !block.IsActive(); });
    return _blocks.emplace_back(OnEnd(lifetime, [] {}));
}

bool PointerRouter::IsBlocked() const
{
    return std::ranges::any_of(_blocks, &Subscription::IsActive);
}

bool PointerRouter::IsHeld(const SceneObject& object) const
{
    return std::ranges::any_of(_presses, [&object](const auto& entry) {
        return entry.second.pressed.Get() == &object || entry.second.dragged.Get() == &object;
    });
}

void PointerRouter::Down(const Touch& touch)
{
    SceneObject* object = IsBlocked() ? nullptr : Ui::ObjectAt(touch.position);
    if (!object || IsHeld(*object) || !GroupsAllow(*object))
        return;
    if (auto* list = object->FindInParents<ScrollView>())
        list->StopMovement();
    Press& press = _presses[touch.finger];
    press = {.event = {PointerAction::Down, touch.finger, touch.position, touch.position}, .pressed = object};
    Send(press.pressed, press.event, PointerAction::Down);
}

void PointerRouter::Move(const Touch& touch)
{
    const auto found = _presses.find(touch.finger);
    if (found == _presses.end())
        return;
    // Cancel as the phase closes the press without a click.
    if (IsBlocked())
        return Up({touch.finger, TouchPhase::Cancel, touch.position});

    Press& press = found->second;
    press.event.position = touch.position;
    // Starting the drag first lets the taker get BeginDrag and Drag from the same move.
    if (press.pressed && !press.dragged)
        BeginDragIfDue(press);
    Send(press.dragged, press.event, PointerAction::Drag);

    if (!press.pressed || press.left)
        return;
    const Rect area = Arranger::AreaOf(*press.pressed);
    press.left = !BoundsOf(area, press.pressed->WorldMatrix()).Contains(touch.position);
    if (press.left)
        Send(press.pressed, press.event, PointerAction::Exit);
}

void PointerRouter::BeginDragIfDue(Press& press)
{
    const Vec2 way = press.event.position - press.event.pressPosition;
    if (glm::length(way) < DragThreshold(*press.pressed))
        return;
    SceneObject* taker = press.pressed.Get();
    while (taker && !WantsDrag(*taker, way))
        taker = taker->Parent();
    // With no taker the press stays as it was, and the next move tries again.
    if (!taker)
        return;

    if (taker != press.pressed.Get())
    {
        // Emptying pressed hands the finger over for good: the old object gets its Up now, so the
        // finger's real Up neither repeats it nor clicks.
        Send(std::exchange(press.pressed, nullptr), press.event, PointerAction::Up);
        // A list that another finger holds is not dragged by two; this finger then drives nothing.
        if (IsHeld(*taker))
            return;
    }
    press.dragged = taker;
    Send(press.dragged, press.event, PointerAction::BeginDrag);
}

void PointerRouter::Up(const Touch& touch)
{
    const auto entry = _presses.extract(touch.finger);
    if (!entry)
        return;
    Press& press = entry.mapped();
    press.event.position = touch.position;
    // Decided before the handlers of Up and EndDrag run, since they may move, hide or block what
    // is tested here.
    const bool clicks = touch.phase == TouchPhase::Up && press.pressed && !press.dragged && !IsBlocked() &&
                        GroupsAllow(*press.pressed) && Ui::ObjectAt(touch.position) == press.pressed.Get();
    Send(press.pressed, press.event, PointerAction::Up);
    Send(press.dragged, press.event, PointerAction::EndDrag);
    if (clicks)
        Send(press.pressed, press.event, PointerAction::Click);
}

void PointerRouter::Send(const Ref<SceneObject>& object, PointerEvent event, PointerAction action)
{
    event.action = action;
    // By index: a handler may add a component.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
    {
        auto* target = dynamic_cast<PointerTarget*>(object->Components()[i].get());
        if (target && target->IsRunning() && target->TakesTouches())
            target->OnPointer(event);
    }
}

} // namespace cafe
