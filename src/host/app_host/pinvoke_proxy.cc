/*
 * Keeps the process-wide table that maps handles to proxies and holds those proxies alive.
 * Creating, releasing, looking up and counting handles take the same lock, and a lookup returns
 * its own shared pointer, so a proxy can run with the lock free and its entry already gone.
 */
#include "host/app_host/pinvoke_proxy.h"

#include <exception>
#include <mutex>
#include <unordered_map>

#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Halden::InteropServices::PInvoke {

namespace {

// Native code may call from any thread.
struct HandleTable {
    std::mutex lock;
    std::unordered_map<std::intptr_t, std::shared_ptr<PInvokeProxy>> proxies;
    // Incremented before use, so the first handle is 1 and 0 stays free as the null handle. The
    // process reset does not rewind it, so a handle from before a reset does not match a newer
    // proxy.
    std::intptr_t lastHandle = 0;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] {
    HandleTable& table = Table();
    // Declared before the guard and so destroyed after it: a proxy destructor that calls back into
    // the table would otherwise lock a mutex its own thread already holds.
    std::unordered_map<std::intptr_t, std::shared_ptr<PInvokeProxy>> released;
    std::lock_guard guard(table.lock);
    released.swap(table.proxies);
});

bool PInvokeProxy::IsTransient() const {
    return (static_cast<std::int32_t>(_options)
            & static_cast<std::int32_t>(PInvokeProxyOptions::Transient))
           != 0;
}

std::intptr_t PInvokeProxy::CreateHandle(std::shared_ptr<PInvokeProxy> proxy) {
    HandleTable& table = Table();
    std::lock_guard guard(table.lock);
    std::intptr_t handle = ++table.lastHandle;
    table.proxies.emplace(handle, std::move(proxy));
    return handle;
}

void PInvokeProxy::ReleaseHandle(std::intptr_t handle) {
    HandleTable& table = Table();
    std::shared_ptr<PInvokeProxy> released;  // destroyed outside the lock
    std::lock_guard guard(table.lock);
    auto found = table.proxies.find(handle);
    if (found != table.proxies.end()) {
        released = std::move(found->second);
        table.proxies.erase(found);
    }
}

std::shared_ptr<PInvokeProxy> PInvokeProxy::Lookup(std::intptr_t handle) {
    if (handle == 0) {
        return nullptr;
    }
    HandleTable& table = Table();
    std::lock_guard guard(table.lock);
    auto found = table.proxies.find(handle);
    return found == table.proxies.end() ? nullptr : found->second;
}

std::size_t PInvokeProxy::HandleCount() {
    HandleTable& table = Table();
    std::lock_guard guard(table.lock);
    return table.proxies.size();
}

void PInvokeProxy::LogCurrentException() noexcept {
    try {
        Runtime::Console::LogException(std::current_exception());
    } catch (...) {
        // Nothing may reach native code, not even a failure to log.
    }
}

}  // namespace Halden::InteropServices::PInvoke
