/*
 * Turns a registration into the call site that will produce its object, built on first request and
 * then kept in the service entity. A constructor is chosen by checking whether its parameter types
 * have services, which builds the call sites of those services in turn. The same chain is passed
 * through this recursion, so a type that needs itself ends in an error instead of endless descent.
 */
#include "host/ioc/call_site_factory.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "host/ioc/service_entity.h"
#include "host/ioc/service_list.h"
#include "host/ioc/service_provider_engine.h"
#include "host/ioc/service_provider_engine_scope.h"
#include "platform/runtime/exception.h"

namespace Halden::Ioc {

const ICallSite& CallSiteFactory::GetServiceCallSite(ServiceEntity& entity,
                                                     ServiceProviderEngineScope& scope,
                                                     CallSiteChain* chain) const {
    // The common case takes no lock; the check is repeated under the lock because another thread
    // may have built the call site in between.
    if (const ICallSite* callSite = entity.CallSite()) {
        return *callSite;
    }
    // Held during the whole build, which also takes the locks of parameter entities. A dependency
    // cycle can come back to this entity on the same thread, so the lock has to allow re-entry for
    // the chain to report the cycle.
    std::lock_guard lock(entity.Lock());
    if (const ICallSite* callSite = entity.CallSite()) {
        return *callSite;
    }
    // If creation throws, nothing is stored and the next request tries again.
    entity.SetCallSite(CreateCallSite(entity, scope, chain));
    return *entity.CallSite();
}

std::unique_ptr<ICallSite> CallSiteFactory::CreateCallSite(const ServiceEntity& entity,
                                                           ServiceProviderEngineScope& scope,
                                                           CallSiteChain* chain) const {
    std::unique_ptr<ICallSite> callSite;
    // A ready instance wins over a factory, and a factory over an implementation type. Only the
    // last case passes the chain on.
    if (entity.ImplementationInstance() != nullptr) {
        callSite = std::make_unique<ConstantCallSite>(entity.ImplementationInstance());
    } else if (entity.ImplementationFactory()) {
        callSite = std::make_unique<FactoryCallSite>(entity.ImplementationFactory());
    } else if (entity.ImplementationType() != nullptr) {
        callSite = CreateConstructorCallSite(*entity.ImplementationType(), scope, chain);
    } else {
        throw Runtime::InvalidOperationException("Invalid service descriptor.");
    }

    // Ready instances are neither cached nor disposed, whatever the lifetime.
    if (callSite->Kind() == CallSiteKind::Constant) {
        return callSite;
    }
    // Factory registrations get here too, so they need an implementation type beside their
    // factory: the lifetime wrappers refer to it.
    const ImplementationInfo& implementationType = *entity.ImplementationType();
    switch (entity.Lifetime()) {
    case ServiceLifetime::Singleton:
        return std::make_unique<SingletonCallSite>(std::move(callSite), implementationType);
    case ServiceLifetime::Scoped:
        return std::make_unique<ScopedCallSite>(std::move(callSite), implementationType);
    case ServiceLifetime::Transient:
        return std::make_unique<TransientCallSite>(std::move(callSite), implementationType);
    }
    // Reached only when the lifetime is none of the three enumerators.
    throw Runtime::ArgumentOutOfRangeException("descriptorLifetime");
}

std::unique_ptr<ICallSite>
CallSiteFactory::CreateConstructorCallSite(const ImplementationInfo& implementationType,
                                           ServiceProviderEngineScope& scope,
                                           CallSiteChain* chain) const {
    std::span<const ConstructorInfo> constructors = implementationType.Constructors();
    const std::string& typeName = implementationType.Type()->FullName();
    if (constructors.empty()) {
        throw Runtime::InvalidOperationException(
            "A suitable constructor for type '" + typeName
            + "' could not be located. Ensure the type is concrete and services are registered for "
              "all parameters of a public constructor.");
    }
    // A sole parameterless constructor has no dependencies, so it needs neither the chain nor a
    // choice.
    if (constructors.size() == 1 && constructors[0].ParameterTypes().empty()) {
        return std::make_unique<ActivatorCallSite>(implementationType);
    }

    std::vector<const ConstructorInfo*> ordered;
    for (const ConstructorInfo& constructor : constructors) {
        ordered.push_back(&constructor);
    }
    // Longest first, so the first usable constructor is the preferred one; those of equal length
    // keep their given order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ConstructorInfo* left, const ConstructorInfo* right) {
                         return left->ParameterTypes().size() > right->ParameterTypes().size();
                     });

    // The outermost call starts the chain, which lives in this frame; nested calls receive a
    // pointer to it.
    std::optional<CallSiteChain> ownChain;
    if (chain == nullptr) {
        chain = &ownChain.emplace();
    }
    // Must come before the parameters are examined, since that is where the type could be met
    // again.
    chain->Add(implementationType.Type());

    bool requireServiceExistance = !scope.Engine().Options().AllowToInjectDefaults();
    const ConstructorInfo* best = nullptr;
    std::optional<std::unordered_set<Runtime::TypeKey>> bestParameterTypes;
    for (const ConstructorInfo* constructor : ordered) {
        if (!HasParameterServices(*constructor, scope, *chain, requireServiceExistance)) {
            continue;
        }
        if (best == nullptr) {
            best = constructor;
            continue;
        }
        // The set is built only once a second usable constructor turns up.
        if (!bestParameterTypes) {
            bestParameterTypes.emplace(best->ParameterTypes().begin(),
                                       best->ParameterTypes().end());
        }
        // A further usable constructor may only take types the best one takes too. With (A, B) as
        // best, (A) is accepted and ignored, while (A, C) is ambiguous because of C.
        for (Runtime::TypeKey parameterType : constructor->ParameterTypes()) {
            if (!bestParameterTypes->contains(parameterType)) {
                throw Runtime::InvalidOperationException(
                    "Unable to activate type '" + typeName
                    + "'. The following constructors are ambiguous:\n" + best->ToString() + "\n"
                    + constructor->ToString());
            }
        }
    }
    if (best == nullptr) {
        throw Runtime::InvalidOperationException(
            "No constructor for type '" + typeName
            + "' can be instantiated using services from the service container and default "
              "values.");
    }

    // The chain now holds only types still being built, so another registration of this
    // implementation type later in the resolution is not taken for a cycle.
    chain->Remove(implementationType.Type());
    return std::make_unique<ConstructorCallSite>(*best);
}

// Does more than test: it builds the call sites of the parameters it finds. An error from those,
// such as a cycle, passes through and ends the whole choice, even if a shorter constructor would
// have been usable.
bool CallSiteFactory::HasParameterServices(const ConstructorInfo& constructor,
                                           ServiceProviderEngineScope& scope, CallSiteChain& chain,
                                           bool requireServiceExistance) const {
    ServiceProviderEngine& engine = scope.Engine();
    for (Runtime::TypeKey parameterType : constructor.ParameterTypes()) {
        // A service bound to the exact parameter type, the last one bound, takes precedence over
        // treating the type as a list.
        if (ServiceEntity* exact = engine.LastBoundService(parameterType).Entity) {
            GetServiceCallSite(*exact, scope, &chain);
            continue;
        }
        if (Runtime::TypeKey elementType = ServiceListElementType(parameterType)) {
            ServiceEntityCollection elements = engine.BoundServices(elementType);
            // An empty list does not count as a service and falls through to the check below.
            if (!elements.Empty()) {
                for (int i = 0; i < elements.Count(); ++i) {
                    GetServiceCallSite(*elements.Item(i), scope, &chain);
                }
                continue;
            }
        }
        // When defaults may be injected, a missing service does not rule the constructor out.
        if (requireServiceExistance) {
            return false;
        }
    }
    return true;
}

}  // namespace Halden::Ioc
