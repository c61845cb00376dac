#pragma once

// A task that completes once the runtime clock has moved on by the given time.

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"

namespace Runtime {

// Completes at the first main-thread pump at or after `milliseconds` of monotonic runtime time
// from now; at once for zero or less. A token already cancelled gives a canceled task, and
// cancellation while waiting completes the task as canceled at once.
Task<> Delay(int milliseconds, CancellationToken cancellationToken = {});

// The same to the tick; a span too long for the clock waits until the end of its range.
Task<> Delay(TimeSpan delay, CancellationToken cancellationToken = {});

}  // namespace Runtime
