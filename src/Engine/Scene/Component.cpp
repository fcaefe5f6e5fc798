/*
 * Brings a component's hooks into step with its flags and its object's state; calling these
 * methods again without a change runs no hook twice.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/World.h"

namespace cafe
{

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    EnableOrDisableIfDue();
}

void Component::CreateIfDue()
{
    if (_created || !_object->IsAwakeAndActive())
        return;
    _created = true;
    Guarded([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue()
{
    const bool due = _created && _enabled && _object->IsAwakeAndActive();
    // The new state is stored before a hook runs, so a hook that calls SetEnabled is compared with
    // the state being entered.
    if (due == std::exchange(_running, due))
        return;
    if (due)
    {
        _whileEnabled.Restart(*this);
        if (!_started)
            World::Get().QueueStart(*this);
        Guarded([this] { OnEnable(); });
    }
    else
    {
        _whileEnabled.End();
        Guarded([this] { OnDisable(); });
    }
}

void Component::StartIfDue()
{
    if (_running && !std::exchange(_started, true))
        Guarded([this] { OnStart(); });
}

} // namespace cafe
