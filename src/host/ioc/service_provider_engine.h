#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "host/ioc/call_site_factory.h"
#include "host/ioc/call_site_resolver.h"
#include "host/ioc/i_service_container.h"
#include "host/ioc/service_container_options.h"
#include "host/ioc/service_entity.h"
#include "host/ioc/service_entity_collection.h"
#include "host/ioc/service_provider_engine_scope.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

// The registry behind a ServiceContainer: registrations by implementation type, the services
// bound to each abstraction, and the root scope.
//
// The engine answers IServiceProvider, IServiceContainer and IServiceScopeFactory with itself;
// those answers do not own the engine.
//
// Locks, always taken in this order and each reentrant for its thread: the root scope's lock
// (creating cached objects), an entity's lock (building its call site), the registrations lock
// (adding a registration as a whole; reading a binding collection). Registrations and
// resolutions may come from any thread.
class ServiceProviderEngine final : public IServiceContainer {
public:
    explicit ServiceProviderEngine(const ServiceContainerOptions& options);

    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;

    // Resolves in the root scope.
    std::shared_ptr<void> GetService(Runtime::TypeKey serviceType) override {
        return GetService(serviceType, _rootScope);
    }

    // Fails with an object-disposed error naming "IServiceContainer" once disposed.
    std::shared_ptr<void> GetService(Runtime::TypeKey serviceType,
                                     ServiceProviderEngineScope& scope) {
        if (_disposed.load(std::memory_order_acquire)) {
            ThrowDisposed();
        }
        return _callSiteResolver.Resolve(serviceType, scope);
    }

    bool ContainsAbstraction(Runtime::TypeKey type) const override;
    void AddService(const IServiceDescriptor& descriptor) override;

    // Marks the engine disposed, then disposes the root scope.
    void Dispose() override;

    const ServiceContainerOptions& Options() const { return _options; }

    ServiceProviderEngineScope& RootScope() { return _rootScope; }

    const CallSiteFactory& GetCallSiteFactory() const { return _callSiteFactory; }

    // The services bound to `type` (empty when none), read under the registrations lock.
    ServiceEntityCollection BoundServices(Runtime::TypeKey type) const;

    struct BoundService {
        ServiceEntity* Entity;  // null when nothing is bound
        ServiceUpcast Upcast;   // converts the entity's objects to the requested type
    };

    // The service an exact request for `type` resolves to: the most recently bound one. Read
    // under the registrations lock; each thread remembers recent answers for as long as no
    // registration has been added since, which keeps the lock off the resolution path.
    BoundService LastBoundService(Runtime::TypeKey type) const;

private:
    template <class TAbstraction>
    void AddSelf();
    [[noreturn]] static void ThrowDisposed();
    // Marks a new state of the bindings; under the registrations lock.
    void AdvanceGeneration();

    CallSiteFactory _callSiteFactory;
    CallSiteResolver _callSiteResolver;
    std::unordered_map<Runtime::TypeKey, std::unique_ptr<ServiceEntity>> _implementations;
    std::unordered_map<Runtime::TypeKey, ServiceEntityCollection> _bindings;
    mutable std::recursive_mutex _registrationsLock;  // guards both maps
    // Identifies the current state of `_bindings`, unique across all engines of the process.
    std::atomic<std::uint64_t> _generation = 0;
    std::atomic<bool> _disposed = false;
    ServiceContainerOptions _options;
    ServiceProviderEngineScope _rootScope;
};

}  // namespace Halden::Ioc
