#pragma once

#include "Engine/Core/Owner.h"

namespace cafe
{

class Resolver;

/// An object that is not given its services at construction, and so asks for them:
///
///     void Inject(Resolver& resolver) override { resolver.Fill(_saveService, _moneyService); }
class IInjectable : public virtual Interface
{
public:
    virtual void Inject(Resolver& resolver) = 0;
};

} // namespace cafe
