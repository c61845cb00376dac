#pragma once

#include "host/ioc/i_service_descriptor.h"
#include "host/ioc/i_service_provider.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

// Marks the container: the engine is registered under it. The container has exactly one scope,
// its root scope, so there is nothing to create.
class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
};

RUNTIME_TYPE_NAME(IServiceScopeFactory, "Halden.Ioc.IServiceScopeFactory")

// The registry of services. Registrations are only ever added; Dispose() disposes the objects
// the container created and refuses every later registration and resolution.
class IServiceContainer : public IServiceProvider,
                          public IServiceScopeFactory,
                          public Runtime::IDisposable {
public:
    // Whether at least one service is bound to `type` (implementation types do not count).
    virtual bool ContainsAbstraction(Runtime::TypeKey type) const = 0;

    // Adds one registration, or refuses it and changes nothing.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
};

RUNTIME_TYPE_NAME(IServiceContainer, "Halden.Ioc.IServiceContainer")

template <class T>
bool ContainsAbstraction(const IServiceContainer& container) {
    return container.ContainsAbstraction(Runtime::TypeOf<T>());
}

}  // namespace Halden::Ioc
