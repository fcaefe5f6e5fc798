#pragma once

#include "Engine/Tasks/Task.h"

// What a scope drives in the classes registered as its entry points, in order of registration: first every
// `Initialize`, then every `Start` and `StartAsync`, then `Tick` in every frame. An exception out of one is a fault.
namespace cafe
{

class IInitializeEntry : public virtual Interface
{
public:
    virtual void Initialize() = 0;
};

class IStartEntry : public virtual Interface
{
public:
    virtual void Start() = 0;
};

class IAsyncStartEntry : public virtual Interface
{
public:
    virtual Task<> StartAsync() = 0;
};

class ITickEntry : public virtual Interface
{
public:
    virtual void Tick() = 0;
};

} // namespace cafe
