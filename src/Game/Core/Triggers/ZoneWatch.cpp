/*
 * Turns the enters and exits of single colliders into one stay, by counting contacts with objects
 * that carry the wanted component.
 */
#include "Game/Core/Triggers/ZoneWatch.h"

#include "Engine/Physics/Collider.h"

namespace cafe
{

namespace
{

Component* FindCarried(const Collider& collider, WantedType wanted)
{
    for (const auto& component : collider.Object().Components())
    {
        if (wanted.accepts(*component))
            return component.get();
    }
    return nullptr;
}

} // namespace

AZoneWatch::AZoneWatch(Collider& trigger, WantedType wanted)
{
    _stay.End();
    trigger.OnTriggerEnter.Subscribe(*this, [this, wanted](const Ref<Collider>& other) {
        if (Component* met = FindCarried(*other, wanted))
            Enter(*met);
    });
    trigger.OnTriggerExit.Subscribe(*this, [this, wanted](const Ref<Collider>& other) {
        if (FindCarried(*other, wanted))
            Leave();
    });
}

void AZoneWatch::Enter(Component& met)
{
    _met = met;
    // Two such objects count 1, then 2; when one leaves, the stay goes on until the count is 0.
    if (++_contacts > 1)
        return;

    _stay.Restart(*this);
    // Tied to the stay, so leaving early cancels it. Whoever subscribes after the entry waits for
    // the next stay.
    if (OnDwelt.HasSubscribers())
        Delay(DwellTime).Subscribe(_stay, [this] { OnDwelt.Raise(); });
    OnEntered.Raise();
}

void AZoneWatch::Leave()
{
    if (_contacts == 0 || --_contacts > 0)
        return;

    _stay.End();
    OnLeft.Raise();
}

} // namespace cafe
