/*
 * Turns a handle coming from native code into a call on the object behind it. Each entry point
 * works inside Guarded, so a throw from the lookup or the callback is logged instead of leaving a
 * noexcept function. The shared pointer that IntPtrToProxy returns keeps the object alive during
 * the call, even when a transient handle has just been released.
 */
#include "host/app_host/p_action.h"

namespace Halden::InteropServices::PInvoke {

namespace {

// Building a std::string from a null pointer is undefined, so null is mapped to an empty string
// first.
std::string Text(const char* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

void PAction::Invoke(std::intptr_t handle) noexcept {
    Guarded([&] {
        auto proxy = IntPtrToProxy<PAction>(handle);
        // An empty callback is skipped without a log entry, but the lookup has already spent a
        // transient handle by then.
        if (proxy && proxy->_callback) {
            proxy->_callback();
        }
    });
}

void IntPAction::Invoke(std::intptr_t handle, int value) noexcept {
    Guarded([&] {
        auto proxy = IntPtrToProxy<IntPAction>(handle);
        if (proxy && proxy->_callback) {
            proxy->_callback(value);
        }
    });
}

void StringPAction::Invoke(std::intptr_t handle, const char* text) noexcept {
    Guarded([&] {
        auto proxy = IntPtrToProxy<StringPAction>(handle);
        if (proxy && proxy->_callback) {
            proxy->_callback(Text(text));
        }
    });
}

void PActionProxy::Invoke(std::intptr_t handle) noexcept {
    Guarded([&] {
        if (auto proxy = IntPtrToProxy<PActionProxy>(handle)) {
            proxy->OnInvoke();
        }
    });
}

void IntPActionProxy::Invoke(std::intptr_t handle, int value) noexcept {
    Guarded([&] {
        if (auto proxy = IntPtrToProxy<IntPActionProxy>(handle)) {
            proxy->OnInvoke(value);
        }
    });
}

void StringPActionProxy::Invoke(std::intptr_t handle, const char* text) noexcept {
    Guarded([&] {
        if (auto proxy = IntPtrToProxy<StringPActionProxy>(handle)) {
            proxy->OnInvoke(Text(text));
        }
    });
}

}  // namespace Halden::InteropServices::PInvoke
