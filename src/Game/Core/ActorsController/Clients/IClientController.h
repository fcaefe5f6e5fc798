#pragma once

#include "Game/Core/ActorsController/Clients/ICafeClient.h"

namespace cafe
{

class IClientController : public virtual Interface
{
public:
    /// The live clients, VIPs included, in the order in which they came.
    virtual const std::vector<Ref<ICafeClient>>& cafeClients() const = 0;
};

} // namespace cafe
