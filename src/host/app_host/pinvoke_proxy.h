#pragma once

// Callback objects that native code calls through a static entry point, identifying the object
// by an opaque handle.
//
// A handle is an id in a process-wide handle table, never a pointer: the table holds the proxy
// (keeping it alive) until the handle is released. Every entry point resolves its handle with
// IntPtrToProxy<T>, which checks the proxy's type: an unknown id gives none, and a proxy of
// another type gives none and releases the handle. A transient proxy's handle is released by the
// call that resolves it, so it serves exactly one call. Entry points never let a failure reach
// native code: it is logged as an exception entry.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/runtime/type_info.h"

namespace Halden::InteropServices::PInvoke {

enum class PInvokeProxyOptions : std::int32_t {
    None = 0,
    Transient = 1,
    Default = Transient,
};

class PInvokeProxy {
public:
    virtual ~PInvokeProxy() = default;

    PInvokeProxyOptions Options() const { return _options; }

    bool IsTransient() const;

    // Enters `proxy` in the handle table and returns the handle to give native code.
    static std::intptr_t CreateHandle(std::shared_ptr<PInvokeProxy> proxy);

    // Removes a handle from the table; an unknown handle is ignored.
    static void ReleaseHandle(std::intptr_t handle);

    // The proxy behind `handle` when it is a T (see above).
    template <class T>
    static std::shared_ptr<T> IntPtrToProxy(std::intptr_t handle) {
        std::shared_ptr<PInvokeProxy> proxy = Lookup(handle);
        if (proxy == nullptr) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(proxy);
        if (typed == nullptr || proxy->IsTransient()) {
            ReleaseHandle(handle);
        }
        return typed;
    }

    // Handles in the table; for tests.
    static std::size_t HandleCount();

protected:
    explicit PInvokeProxy(PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : _options(options) {}

    // Runs an entry point's work, logging any failure instead of letting it reach native code.
    template <class Work>
    static void Guarded(const Work& work) noexcept;

private:
    static std::shared_ptr<PInvokeProxy> Lookup(std::intptr_t handle);
    static void LogCurrentException() noexcept;

    PInvokeProxyOptions _options;
};

template <class Work>
void PInvokeProxy::Guarded(const Work& work) noexcept {
    try {
        work();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace Halden::InteropServices::PInvoke
