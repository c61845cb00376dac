#pragma once

#include <memory>

#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    // The service bound to `serviceType`, already converted to that type (so it may be cast
    // straight to it); empty when nothing is bound.
    virtual std::shared_ptr<void> GetService(Runtime::TypeKey serviceType) = 0;
};

RUNTIME_TYPE_NAME(IServiceProvider, "Halden.Ioc.IServiceProvider")

namespace Detail {
[[noreturn]] void ThrowNoService(Runtime::TypeKey serviceType);
}  // namespace Detail

// The service bound to T, or empty.
template <class T>
std::shared_ptr<T> GetService(IServiceProvider& provider) {
    return std::static_pointer_cast<T>(provider.GetService(Runtime::TypeOf<T>()));
}

// The service bound to T; fails with an invalid-operation error when there is none.
template <class T>
std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
    std::shared_ptr<T> service = GetService<T>(provider);
    if (service == nullptr) {
        Detail::ThrowNoService(Runtime::TypeOf<T>());
    }
    return service;
}

}  // namespace Halden::Ioc
