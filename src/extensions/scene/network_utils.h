#pragma once

// Whether the device reports a network route (carrier data or a local network), and waits until
// it does. Nothing is sent: the answer is the platform's reachability report. The waits poll it
// every 200 ms on the main thread; a cancelled token ends them as canceled. The forms without a
// token observe the process-wide global token.

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork {

class NetworkUtils {
public:
    static bool IsInternetReachable();

    // Completes once the network is reachable.
    static Runtime::Task<> WaitForInternetReachableAsync();
    static Runtime::Task<>
    WaitForInternetReachableAsync(Runtime::CancellationToken cancellationToken);

    // Waits at most `timeout` seconds (counted in whole milliseconds) and gives whether the
    // network is reachable at the end.
    static Runtime::Task<bool> WaitForInternetReachableAsync(float timeout);
    static Runtime::Task<bool>
    WaitForInternetReachableAsync(float timeout, Runtime::CancellationToken cancellationToken);
};

}  // namespace Loomwork
