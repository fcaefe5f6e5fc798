#pragma once

#include "Engine/Core/LiveList.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/EventSystem.h"

namespace cafe
{

/// Turns each finger into the pointer events of the object that it came down on. The interface's own.
class PointerRouter final : public Owner
{
public:
    static PointerRouter& Get();

    PointerRouter();

    /// False under a canvas group that is not interactable.
    static bool GroupsAllow(const SceneObject& object);

    Subscription Block(Lifetime& lifetime);
    bool IsBlocked() const;

    LiveList<EventSystem> EventSystems;

private:
    struct Press
    {
        PointerEvent event;
        /// The two are the same until a list takes the finger over.
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool left = false;
    };

    void Down(const Touch& touch);
    void Move(const Touch& touch);
    void Up(const Touch& touch);
    void BeginDragIfDue(Press& press);
    bool IsHeld(const SceneObject& object) const;
    static void Send(const Ref<SceneObject>& object, PointerEvent event, PointerAction action);

    std::map<int, Press> _presses;
    std::vector<Subscription> _blocks;
};

} // namespace cafe
