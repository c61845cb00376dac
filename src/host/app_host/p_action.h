#pragma once

// Native callback objects: each class has one static entry point that native code calls with
// the object's handle (PInvokeProxy::CreateHandle) and the arguments. The plain classes call
// their callback when present; the proxy classes leave OnInvoke to a subclass.

#include <cstdint>
#include <functional>
#include <string>

#include "host/app_host/pinvoke_proxy.h"

namespace Halden::InteropServices::PInvoke {

class PAction final : public PInvokeProxy {
public:
    explicit PAction(std::function<void()> callback,
                     PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options)
        , _callback(std::move(callback)) {}

    static void Invoke(std::intptr_t handle) noexcept;

private:
    std::function<void()> _callback;
};

class IntPAction final : public PInvokeProxy {
public:
    explicit IntPAction(std::function<void(int)> callback,
                        PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options)
        , _callback(std::move(callback)) {}

    static void Invoke(std::intptr_t handle, int value) noexcept;

private:
    std::function<void(int)> _callback;
};

class StringPAction final : public PInvokeProxy {
public:
    explicit StringPAction(std::function<void(const std::string&)> callback,
                           PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options)
        , _callback(std::move(callback)) {}

    // A null text arrives as an empty one.
    static void Invoke(std::intptr_t handle, const char* text) noexcept;

private:
    std::function<void(const std::string&)> _callback;
};

class PActionProxy : public PInvokeProxy {
public:
    static void Invoke(std::intptr_t handle) noexcept;

protected:
    using PInvokeProxy::PInvokeProxy;

    virtual void OnInvoke() = 0;
};

class IntPActionProxy : public PInvokeProxy {
public:
    static void Invoke(std::intptr_t handle, int value) noexcept;

protected:
    using PInvokeProxy::PInvokeProxy;

    virtual void OnInvoke(int value) = 0;
};

class StringPActionProxy : public PInvokeProxy {
public:
    static void Invoke(std::intptr_t handle, const char* text) noexcept;

protected:
    using PInvokeProxy::PInvokeProxy;

    virtual void OnInvoke(const std::string& text) = 0;
};

}  // namespace Halden::InteropServices::PInvoke
