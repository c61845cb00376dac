#pragma once

#include <memory>

#include "host/ioc/call_site.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

class ServiceEntity;

// Resolves a type by walking the call site of the service bound to it. Holds no state.
//
// Constructors are called directly, so a failure inside one reaches the caller as it was thrown.
class CallSiteResolver final : public ICallSiteVisitor {
public:
    // The service bound to `serviceType` (the most recently bound one), converted to that type;
    // for an unbound list type, the list of the element type's services in binding order; else
    // empty.
    std::shared_ptr<void> Resolve(Runtime::TypeKey serviceType, ServiceProviderEngineScope& scope);

    std::shared_ptr<void> VisitTransientCallSite(const TransientCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitScopedCallSite(const ScopedCallSite& callSite,
                                              ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                 ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                                   ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitConstantCallSite(const ConstantCallSite& callSite,
                                                ServiceProviderEngineScope& scope) override;
    std::shared_ptr<void> VisitFactoryCallSite(const FactoryCallSite& callSite,
                                               ServiceProviderEngineScope& scope) override;

private:
    // Resolves a list type that has no binding of its own from its element type's services.
    std::shared_ptr<void> ResolveList(Runtime::TypeKey serviceType,
                                      ServiceProviderEngineScope& scope);
    // The entity's object, held as its implementation type.
    std::shared_ptr<void> ResolveEntity(ServiceEntity& entity, ServiceProviderEngineScope& scope);
    std::shared_ptr<void> ResolveCached(const ScopedCallSite& callSite,
                                        ServiceProviderEngineScope& scope);
};

}  // namespace Halden::Ioc
