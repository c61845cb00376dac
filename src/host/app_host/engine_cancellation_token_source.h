#pragma once

// A cancellation source of the engine's kind, and the one process-wide token that long-running
// work observes. Nothing in the game cancels the global source: work under GlobalToken runs
// until it ends by itself or the process does. At the end of the process the program cancels it
// (CancelGlobal), so that work still waiting then unwinds rather than being dropped while
// suspended, which would leave its coroutine frames and their registrations behind.

#include "platform/runtime/cancellation.h"

namespace Halden::Threading {

class EngineCancellationTokenSource : public Runtime::CancellationTokenSource {
public:
    // The token of the global source, which is created on the first call and kept for the life
    // of the process.
    static Runtime::CancellationToken GlobalToken();

    // At the end of the process: cancels the global source and runs the main-thread work that
    // the cancellation woke, so that everything waiting under the global token has ended (as
    // canceled) when this returns. A later GlobalToken() starts a new source. A process reset
    // cancels and drops the source too, and the waits it ends unwind within the reset.
    static void CancelGlobal();
};

}  // namespace Halden::Threading
