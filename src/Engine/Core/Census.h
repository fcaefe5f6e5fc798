#pragma once

/// Counts for finding leaks.
namespace cafe::Census
{

/// The subscriptions, timers, tweens and tasks that are tied to a lifetime and have not ended.
int LiveBindings();

} // namespace cafe::Census
