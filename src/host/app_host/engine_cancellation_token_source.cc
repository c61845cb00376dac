#include "host/app_host/engine_cancellation_token_source.h"

#include <exception>
#include <memory>

#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Halden::Threading {

namespace {

std::unique_ptr<EngineCancellationTokenSource>& Global() {
    static std::unique_ptr<EngineCancellationTokenSource> global;
    return global;
}

void CancelAll(EngineCancellationTokenSource& source) {
    try {
        source.Cancel();
    } catch (...) {
        // Every callback has run; the process or the test ends anyway, so the failures are only
        // reported.
        Runtime::Console::LogException(std::current_exception());
    }
}

}  // namespace

// Cancelled, not only dropped: the waits under the token would otherwise stay suspended in a
// cycle through its registrations. The reset resumes them before the lower layers go.
RUNTIME_PROCESS_RESET(Host, [] {
    if (std::unique_ptr<EngineCancellationTokenSource> global = std::move(Global())) {
        CancelAll(*global);
    }
});

Runtime::CancellationToken EngineCancellationTokenSource::GlobalToken() {
    if (Global() == nullptr) {
        Global() = std::make_unique<EngineCancellationTokenSource>();
    }
    return Global()->Token();
}

void EngineCancellationTokenSource::CancelGlobal() {
    if (Global() == nullptr) {
        return;
    }
    CancelAll(*Global());
    // The cancellation completes the waits at once; their coroutines resume in this pump, and
    // work they start under GlobalToken() sees the cancelled token and ends there too.
    Runtime::MainThreadContext::RunPending();
    Global().reset();
}

}  // namespace Halden::Threading
