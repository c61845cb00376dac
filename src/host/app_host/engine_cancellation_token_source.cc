#include "host/app_host/engine_cancellation_token_source.h"

#include <exception>

#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"

namespace Halden::Threading {

Runtime::CancellationToken EngineCancellationTokenSource::GlobalToken() {
    if (_global == nullptr) {
        _global = std::make_unique<EngineCancellationTokenSource>();
    }
    return _global->Token();
}

void EngineCancellationTokenSource::CancelGlobal() {
    if (_global == nullptr) {
        return;
    }
    try {
        _global->Cancel();
    } catch (...) {
        // Every callback has run; the process ends anyway, so the failures are only reported.
        Runtime::Console::LogException(std::current_exception());
    }
    // The cancellation completes the waits at once; their coroutines resume in this pump, and
    // work they start under GlobalToken() sees the cancelled token and ends there too.
    Runtime::MainThreadContext::RunPending();
    _global.reset();
}

}  // namespace Halden::Threading
