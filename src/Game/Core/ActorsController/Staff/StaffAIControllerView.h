#pragma once

#include "Game/Common/View.h"

namespace cafe
{

class StaffAIControllerView final : public View
{
public:
    /// Asks for one ordinary waiter.
    static inline Event<> OnWaiterHaired;
};

} // namespace cafe
