/*
 * Stores the values of one registration and looks up how its objects convert to a requested
 * abstraction. The descriptor constructor delegates to the one taking separate values, so both
 * routes fill the same fields. A call site arrives later through SetCallSite, after which readers
 * get it without taking the entity's lock.
 */
#include "host/ioc/service_entity.h"

namespace Halden::Ioc {

ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor)
    : ServiceEntity(descriptor.Lifetime(), descriptor.Bindings(), descriptor.ImplementationType(),
                    descriptor.ImplementationInstance(), descriptor.ImplementationFactory()) {}

ServiceEntity::ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                             const ImplementationInfo* implementationType,
                             std::shared_ptr<void> implementationInstance,
                             ServiceFactory implementationFactory)
    : _lifetime(lifetime)
    , _bindings(std::move(bindings))
    , _implementationType(implementationType)
    , _implementationInstance(std::move(implementationInstance))
    , _implementationFactory(std::move(implementationFactory)) {}

void ServiceEntity::SetCallSite(std::unique_ptr<ICallSite> callSite) {
    // Ownership is stored first and the raw pointer published second, so a thread that loads a
    // non-null pointer finds a completely built call site behind it.
    _ownedCallSite = std::move(callSite);
    _callSite.store(_ownedCallSite.get(), std::memory_order_release);
}

ServiceUpcast ServiceEntity::UpcastTo(Runtime::TypeKey abstraction) const {
    for (const ServiceBinding& binding : _bindings) {
        if (binding.Type() == abstraction) {
            return binding.Upcast();
        }
    }
    // Unreachable: an entity is only ever found through one of its bindings.
    return nullptr;
}

}  // namespace Halden::Ioc
