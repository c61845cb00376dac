#pragma once

// Native callback objects with a JSON payload: the entry point decodes the payload into a T
// before it resolves the handle, then hands the code and the data on. A payload that does not
// decode is logged; the callback is not called then.

#include <cstdint>
#include <memory>
#include <string_view>

#include "host/app_host/json_rpc_utils.h"
#include "host/app_host/pinvoke_proxy.h"

namespace Halden::InteropServices::PInvoke {

template <class T>
class JsonRpcPAction final : public PInvokeProxy {
public:
    explicit JsonRpcPAction(JsonRpcAction<T> callback,
                            PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options)
        , _callback(std::move(callback)) {}

    static void Invoke(std::intptr_t handle, int code, const char* json) noexcept {
        Guarded([&] {
            auto data = JsonRpcUtils::DeserializeJsonObject<T>(json ? std::string_view(json) : "");
            auto proxy = IntPtrToProxy<JsonRpcPAction>(handle);
            if (proxy && proxy->_callback) {
                proxy->_callback(code, std::move(data));
            }
        });
    }

private:
    JsonRpcAction<T> _callback;
};

template <class T>
class JsonRpcPActionProxy : public PInvokeProxy {
public:
    static void Invoke(std::intptr_t handle, int code, const char* json) noexcept {
        Guarded([&] {
            auto data = JsonRpcUtils::DeserializeJsonObject<T>(json ? std::string_view(json) : "");
            if (auto proxy = IntPtrToProxy<JsonRpcPActionProxy>(handle)) {
                proxy->OnInvoke(code, std::move(data));
            }
        });
    }

protected:
    using PInvokeProxy::PInvokeProxy;

    virtual void OnInvoke(int code, std::shared_ptr<T> data) = 0;
};

}  // namespace Halden::InteropServices::PInvoke
