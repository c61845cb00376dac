/*
 * Turns a requested type into an object by finding its bound entity, obtaining the entity's call
 * site and letting that call site call back into the matching Visit method. Lifetime call sites
 * wrap an inner one: the lifetime visit decides about caching and capture, the inner visit
 * produces the object. Constructor parameters go back through the engine in the same scope, so
 * resolution is recursive. Scope locks stay held while objects are created, so Lock() must let one
 * thread acquire it repeatedly.
 */
#include "host/ioc/call_site_resolver.h"

#include <vector>

#include "host/ioc/service_entity.h"
#include "host/ioc/service_list.h"
#include "host/ioc/service_provider_engine.h"
#include "host/ioc/service_provider_engine_scope.h"

namespace Halden::Ioc {

namespace {

// Each argument is the service of its parameter's type, resolved in the scope at the time of the
// call; a parameter without a service (possible when defaults are allowed) receives none.
class ScopeArguments final : public IArgumentSource {
public:
    // Keeps a view and a reference, not copies, so an instance must not outlive the call site or
    // scope it was made from. The visits below use it as a local for a single Invoke.
    ScopeArguments(std::span<const Runtime::TypeKey> serviceTypes,
                   ServiceProviderEngineScope& scope)
        : _serviceTypes(serviceTypes)
        , _scope(scope) {}

    std::shared_ptr<void> Argument(std::size_t index) override {
        return _scope.Engine().GetService(_serviceTypes[index], _scope);
    }

private:
    std::span<const Runtime::TypeKey> _serviceTypes;
    ServiceProviderEngineScope& _scope;
};

}  // namespace

// Goes to the factory only while the entity has no call site yet. The null chain marks the start
// of a new dependency path. The body is inline in this source file, so other source files cannot
// call it.
inline std::shared_ptr<void> CallSiteResolver::ResolveEntity(ServiceEntity& entity,
                                                             ServiceProviderEngineScope& scope) {
    const ICallSite* callSite = entity.CallSite();
    if (callSite == nullptr) {
        callSite = &scope.Engine().GetCallSiteFactory().GetServiceCallSite(entity, scope, nullptr);
    }
    return callSite->Accept(*this, scope);
}

std::shared_ptr<void> CallSiteResolver::Resolve(Runtime::TypeKey serviceType,
                                                ServiceProviderEngineScope& scope) {
    ServiceProviderEngine::BoundService exact = scope.Engine().LastBoundService(serviceType);
    if (exact.Entity != nullptr) {
        // The object is held as a void pointer to its implementation type. Upcast must run before
        // a caller treats it as the service type, since a base class may lie at a different
        // address.
        return exact.Upcast(ResolveEntity(*exact.Entity, scope));
    }
    return ResolveList(serviceType, scope);
}

std::shared_ptr<void> CallSiteResolver::ResolveList(Runtime::TypeKey serviceType,
                                                    ServiceProviderEngineScope& scope) {
    Runtime::TypeKey elementType = ServiceListElementType(serviceType);
    if (elementType == nullptr) {
        return nullptr;
    }
    ServiceEntityCollection elements = scope.Engine().BoundServices(elementType);
    // No services gives null rather than an empty list, so a list nobody contributes to counts as
    // a missing service.
    if (elements.Empty()) {
        return nullptr;
    }
    std::vector<std::shared_ptr<void>> items;
    items.reserve(static_cast<std::size_t>(elements.Count()));
    for (int i = 0; i < elements.Count(); ++i) {
        ServiceEntity& entity = *elements.Item(i);
        // Elements may have different implementation types, so each entity supplies its own
        // conversion. Each element also follows its own lifetime, although the list is assembled
        // anew on each call.
        items.push_back(entity.UpcastTo(elementType)(ResolveEntity(entity, scope)));
    }
    return MakeServiceList(serviceType, std::move(items));
}

std::shared_ptr<void> CallSiteResolver::VisitTransientCallSite(const TransientCallSite& callSite,
                                                               ServiceProviderEngineScope& scope) {
    std::shared_ptr<void> service = callSite.CallSite().Accept(*this, scope);
    // Without this option the scope keeps no reference to the transient here, and its life is up
    // to the caller.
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
    // Once the object is published, later requests return here without taking the root lock.
    if (const std::shared_ptr<void>* created = callSite.Created()) {
        return *created;
    }
    ServiceProviderEngineScope& rootScope = scope.Engine().RootScope();
    // Held until SetCreated has run. If two threads both miss above, the second waits, finds the
    // object in the root cache and publishes that same object. Using the root scope also means
    // that the singleton's dependencies are resolved there, not in the requesting scope.
    std::lock_guard lock(rootScope.Lock());
    std::shared_ptr<void> service = ResolveCached(callSite, rootScope);
    callSite.SetCreated(service);
    return service;
}

std::shared_ptr<void> CallSiteResolver::ResolveCached(const ScopedCallSite& callSite,
                                                      ServiceProviderEngineScope& scope) {
    // Held while the object is created, so each cache key is created once.
    std::lock_guard lock(scope.Lock());
    auto& resolvedServices = scope.ResolvedServices();
    if (auto found = resolvedServices.find(callSite.CacheKey()); found != resolvedServices.end()) {
        return found->second;
    }
    // Runs before anything is stored, so a throwing constructor leaves no entry and the next
    // request tries again. Nested resolutions may add to the same map meanwhile, so the earlier
    // iterator is not reused. Dependencies cached in this scope are captured before the object
    // that needs them.
    std::shared_ptr<void> service = callSite.CallSite().Accept(*this, scope);
    scope.CaptureDisposable(service, callSite.ImplementationType());
    resolvedServices.emplace(callSite.CacheKey(), service);
    return service;
}

std::shared_ptr<void> CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& callSite,
                                                               ServiceProviderEngineScope& scope) {
    // The empty list holds only if the first constructor takes no parameters, as asking for an
    // argument would index past its end.
    ScopeArguments none({}, scope);
    return callSite.ImplementationType().Constructors()[0].Invoke(none);
}

std::shared_ptr<void>
CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& callSite,
                                           ServiceProviderEngineScope& scope) {
    ScopeArguments arguments(callSite.ServiceTypes(), scope);
    return callSite.ConstructorInfo().Invoke(arguments);
}

std::shared_ptr<void> CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& callSite,
                                                              ServiceProviderEngineScope&) {
    return callSite.ImplementationInstance();
}

std::shared_ptr<void> CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& callSite,
                                                             ServiceProviderEngineScope& scope) {
    // The factory gets the scope being resolved in, which for a singleton is the root scope.
    return callSite.ImplementationFactory()(scope);
}

}  // namespace Halden::Ioc
