#pragma once

#include "Game/Core/ActorsController/Actor.h"
#include "Game/Core/Cafe/Hall/CashRegisterQueueData.h"
#include "Game/Core/Cafe/Order.h"

namespace cafe
{

class ITableSeatPointView;

/// A client as the cafe sees it.
class ICafeClient : public virtual IActor, public virtual IDisposable
{
public:
    virtual ITableSeatPointView& TableSeatPoint() const = 0;
    /// The client's own order; null until it has reached its seat.
    virtual const OrderPtr& CurrentOrder() const = 0;
    virtual void ShowBubble(BubbleDataPtr data) = 0;

    virtual void SetCashRegisterQueueData(CashRegisterQueueData data) = 0;
    virtual CashRegisterQueueData& RegisterQueueData() = 0;
    /// The client behind it in the queue follows these.
    virtual const Event<>& OnMoveToNextPointInQueue() const = 0;
};

} // namespace cafe
