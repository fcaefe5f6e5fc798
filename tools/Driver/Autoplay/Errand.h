#pragma once

#include "Driver/Autoplay/Legs.h"
#include "Driver/Autoplay/Premises.h"

namespace cafe::Autoplay
{

/// One thing worth doing now: a zone to go to, and what to do there.
struct Errand
{
    /// Completes "I am going to ...".
    std::string purpose;
    Ref<Collider> zone;
    /// Weighed against the time that it takes to get there. A dish put on a table is worth 10.
    float worth = 0;
    std::function<void()> run;
};

using Errands = std::vector<Errand>;

} // namespace cafe::Autoplay
