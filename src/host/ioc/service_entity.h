#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "host/ioc/call_site.h"
#include "host/ioc/i_service_descriptor.h"
#include "host/ioc/implementation_info.h"
#include "host/ioc/service_binding.h"
#include "host/ioc/service_lifetime.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

// One registered service. Its values are copied from the descriptor once, when it is added;
// its call site is built on first need and kept for the container's life.
class ServiceEntity {
public:
    explicit ServiceEntity(const IServiceDescriptor& descriptor);
    ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                  const ImplementationInfo* implementationType,
                  std::shared_ptr<void> implementationInstance,
                  ServiceFactory implementationFactory);

    ServiceEntity(const ServiceEntity&) = delete;  // held by address in binding collections
    ServiceEntity& operator=(const ServiceEntity&) = delete;

    ServiceLifetime Lifetime() const { return _lifetime; }

    std::span<const ServiceBinding> Bindings() const { return _bindings; }

    const ImplementationInfo* ImplementationType() const { return _implementationType; }

    const std::shared_ptr<void>& ImplementationInstance() const { return _implementationInstance; }

    const ServiceFactory& ImplementationFactory() const { return _implementationFactory; }

    // Null until built. Safe to read from any thread; set once, under Lock().
    const ICallSite* CallSite() const { return _callSite.load(std::memory_order_acquire); }

    void SetCallSite(std::unique_ptr<ICallSite> callSite);

    // Guards the building of the call site; held while the call sites of the constructor's
    // dependencies are built.
    std::recursive_mutex& Lock() const { return _lock; }

    // The conversion of this service's objects (held as the implementation type) into
    // `abstraction`, one of the types it is bound to.
    ServiceUpcast UpcastTo(Runtime::TypeKey abstraction) const;

private:
    ServiceLifetime _lifetime;
    std::vector<ServiceBinding> _bindings;
    const ImplementationInfo* _implementationType;
    std::shared_ptr<void> _implementationInstance;
    ServiceFactory _implementationFactory;
    std::unique_ptr<ICallSite> _ownedCallSite;
    std::atomic<const ICallSite*> _callSite{nullptr};
    mutable std::recursive_mutex _lock;
};

}  // namespace Halden::Ioc
