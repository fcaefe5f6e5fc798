#pragma once

#include "Engine/Assets/Types.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Storage/Fields.h"

namespace cafe
{

class SceneObject;

/// A piece of behaviour or data on a scene object, which owns it. A class that files name needs `REGISTER_TYPE`.
///
/// The hooks of an inactive object wait until it is first activated, and an exception out of one is a fault. When an
/// object is destroyed, the lifetimes of everything that goes with it end first; `OnDisable` and `OnDestroy` run next,
/// while all of it can still be read; only then is anything freed.
class Component : public Owner, public virtual IInjectable
{
public:
    /// An override calls its base class's first.
    virtual void Describe(Fields&) {}
    /// Runs when every field in the file (or in the clone) is set, on templates too. A `DataError` fails the load.
    virtual void OnLoaded() {}
    void Inject(Resolver&) override {}

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _running; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable`: at the end of the scene's load, or in the next start step of the frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Begins anew just before every `OnEnable` and ends just before `OnDisable`. Per-frame work is
    /// `EveryFrame().Subscribe(WhileEnabled(), ...)` in `OnEnable`.
    Lifetime& WhileEnabled() { return _whileEnabled; }

private:
    friend class SceneObject;
    friend class World;

    void CreateIfDue();
    void EnableOrDisableIfDue();
    void StartIfDue();

    SceneObject* _object = nullptr;
    Lifetime _whileEnabled;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
};

} // namespace cafe
