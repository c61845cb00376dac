#include "host/ioc/service_provider_engine.h"

#include <vector>

#include "platform/runtime/exception.h"

namespace Halden::Ioc {

ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options)
    : _options(options)
    , _rootScope(*this) {
    AddSelf<IServiceProvider>();
    AddSelf<IServiceContainer>();
    AddSelf<IServiceScopeFactory>();
}

template <class TAbstraction>
void ServiceProviderEngine::AddSelf() {
    // Not owning: the engine must not keep itself alive.
    std::shared_ptr<void> self(std::shared_ptr<void>(), static_cast<TAbstraction*>(this));
    Runtime::TypeKey type = Runtime::TypeOf<TAbstraction>();
    auto entity = std::make_unique<ServiceEntity>(
        ServiceLifetime::Singleton,
        std::vector{ServiceBinding(type, ServiceBindingOptions::None,
                                   &UpcastService<TAbstraction, TAbstraction>)},
        &ImplementationOf<TAbstraction>(), self, ServiceFactory());
    entity->SetCallSite(std::make_unique<ConstantCallSite>(self));
    _bindings[type] = ServiceEntityCollection().CheckAndAdd(*entity, entity->Bindings()[0]);
    _implementations.emplace(type, std::move(entity));
}

std::shared_ptr<void> ServiceProviderEngine::GetService(Runtime::TypeKey serviceType) {
    return GetService(serviceType, _rootScope);
}

std::shared_ptr<void> ServiceProviderEngine::GetService(Runtime::TypeKey serviceType,
                                                        ServiceProviderEngineScope& scope) {
    if (_disposed.load(std::memory_order_acquire)) {
        throw Runtime::ObjectDisposedException("IServiceContainer");
    }
    return _callSiteResolver.Resolve(serviceType, scope);
}

bool ServiceProviderEngine::ContainsAbstraction(Runtime::TypeKey type) const {
    return !BoundServices(type).Empty();
}

ServiceEntityCollection ServiceProviderEngine::BoundServices(Runtime::TypeKey type) const {
    std::lock_guard lock(_registrationsLock);
    auto found = _bindings.find(type);
    return found == _bindings.end() ? ServiceEntityCollection() : found->second;
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    if (_disposed.load(std::memory_order_acquire)) {
        throw Runtime::ObjectDisposedException("IServiceContainer");
    }
    auto entity = std::make_unique<ServiceEntity>(descriptor);
    if (entity->ImplementationType() == nullptr) {
        throw Runtime::ArgumentException("The service descriptor has no implementation type.",
                                         "descriptor");
    }

    std::lock_guard lock(_registrationsLock);
    Runtime::TypeKey implementationType = entity->ImplementationType()->Type();
    if (_implementations.contains(implementationType)) {
        throw Runtime::InvalidOperationException(
            "Unable to add a new service of type '" + implementationType->FullName()
            + "'. The service container already contains a service with the same type.");
    }

    // Every binding is checked before any is stored, so a refusal changes nothing.
    std::span<const ServiceBinding> bindings = entity->Bindings();
    std::vector<ServiceEntityCollection> collections;
    collections.reserve(bindings.size());
    for (const ServiceBinding& binding : bindings) {
        auto found = _bindings.find(binding.Type());
        const ServiceEntityCollection current =
            found == _bindings.end() ? ServiceEntityCollection() : found->second;
        collections.push_back(current.CheckAndAdd(*entity, binding));
    }
    // A second binding to the same abstraction overwrites the first, so the entity is held once.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        _bindings[bindings[i].Type()] = std::move(collections[i]);
    }
    _implementations.emplace(implementationType, std::move(entity));
}

void ServiceProviderEngine::Dispose() {
    _disposed.store(true, std::memory_order_release);
    _rootScope.Dispose();
}

}  // namespace Halden::Ioc
