#include "host/ioc/call_site_resolver.h"

#include <vector>

#include "host/ioc/service_entity.h"
#include "host/ioc/service_list.h"
#include "host/ioc/service_provider_engine.h"
#include "host/ioc/service_provider_engine_scope.h"

namespace Halden::Ioc {

std::shared_ptr<void> CallSiteResolver::Resolve(Runtime::TypeKey serviceType,
                                                ServiceProviderEngineScope& scope) {
    ServiceProviderEngine& engine = scope.Engine();
    ServiceEntityCollection exact = engine.BoundServices(serviceType);
    if (!exact.Empty()) {
        ServiceEntity& entity = *exact.Last();
        return entity.Upcast(ResolveEntity(entity, scope), serviceType);
    }

    Runtime::TypeKey elementType = ServiceListElementType(serviceType);
    if (elementType == nullptr) {
        return nullptr;
    }
    ServiceEntityCollection elements = engine.BoundServices(elementType);
    if (elements.Empty()) {
        return nullptr;
    }
    std::vector<std::shared_ptr<void>> items;
    items.reserve(static_cast<std::size_t>(elements.Count()));
    for (int i = 0; i < elements.Count(); ++i) {
        ServiceEntity& entity = *elements.Item(i);
        items.push_back(entity.Upcast(ResolveEntity(entity, scope), elementType));
    }
    return MakeServiceList(serviceType, std::move(items));
}

std::shared_ptr<void> CallSiteResolver::ResolveEntity(ServiceEntity& entity,
                                                      ServiceProviderEngineScope& scope) {
    return scope.Engine()
        .GetCallSiteFactory()
        .GetServiceCallSite(entity, scope, nullptr)
        .Accept(*this, scope);
}

std::shared_ptr<void> CallSiteResolver::VisitTransientCallSite(const TransientCallSite& callSite,
                                                               ServiceProviderEngineScope& scope) {
    std::shared_ptr<void> service = callSite.CallSite().Accept(*this, scope);
    if (scope.Engine().Options().CaptureDisposableTransientServices()) {
        scope.CaptureDisposable(service, callSite.ImplementationType());
    }
    return service;
}

std::shared_ptr<void> CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& callSite,
                                                            ServiceProviderEngineScope& scope) {
    return ResolveCached(callSite, scope);
}

std::shared_ptr<void> CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& callSite,
                                                               ServiceProviderEngineScope& scope) {
    return ResolveCached(callSite, scope.Engine().RootScope());
}

std::shared_ptr<void> CallSiteResolver::ResolveCached(const ScopedCallSite& callSite,
                                                      ServiceProviderEngineScope& scope) {
    // Held while the object is created, so each cache key is created once.
    std::lock_guard lock(scope.Lock());
    auto& resolvedServices = scope.ResolvedServices();
    if (auto found = resolvedServices.find(callSite.CacheKey()); found != resolvedServices.end()) {
        return found->second;
    }
    std::shared_ptr<void> service = callSite.CallSite().Accept(*this, scope);
    scope.CaptureDisposable(service, callSite.ImplementationType());
    resolvedServices.emplace(callSite.CacheKey(), service);
    return service;
}

std::shared_ptr<void> CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                               ServiceProviderEngineScope&) {
    return callSite.ImplementationType().Constructors()[0].Invoke({});
}

std::shared_ptr<void>
CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                           ServiceProviderEngineScope& scope) {
    // A parameter without a service (possible when defaults are allowed) receives none.
    std::vector<std::shared_ptr<void>> arguments;
    arguments.reserve(callSite.ServiceTypes().size());
    for (Runtime::TypeKey serviceType : callSite.ServiceTypes()) {
        arguments.push_back(scope.Engine().GetService(serviceType, scope));
    }
    return callSite.ConstructorInfo().Invoke(arguments);
}

std::shared_ptr<void> CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& callSite,
                                                              ServiceProviderEngineScope&) {
    return callSite.ImplementationInstance();
}

std::shared_ptr<void> CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& callSite,
                                                             ServiceProviderEngineScope& scope) {
    return callSite.ImplementationFactory()(scope);
}

}  // namespace Halden::Ioc
