#pragma once

// A cancellation source of the engine's kind, and the one process-wide token that long-running
// work observes. Nothing in the program cancels the global source: work under GlobalToken runs
// until it ends by itself or the process does.

#include <memory>

#include "platform/runtime/cancellation.h"

namespace Halden::Threading {

class EngineCancellationTokenSource : public Runtime::CancellationTokenSource {
public:
    // The token of the global source, which is created on the first call and kept for the life
    // of the process.
    static Runtime::CancellationToken GlobalToken();

private:
    static inline std::unique_ptr<EngineCancellationTokenSource> _global;
};

}  // namespace Halden::Threading
