#pragma once

#include <memory>

#include "host/ioc/call_site.h"
#include "host/ioc/call_site_chain.h"
#include "host/ioc/constructors.h"
#include "host/ioc/implementation_info.h"

namespace Halden::Ioc {

class ServiceEntity;
class ServiceProviderEngineScope;

// Builds call sites. Choosing a constructor builds the call sites of its parameters' services
// as well, which finds circular dependencies before any object is created. Holds no state.
class CallSiteFactory {
public:
    // The entity's call site, built under the entity's lock on first need and then kept. A
    // failed build stores nothing, so the next request builds again.
    const ICallSite& GetServiceCallSite(ServiceEntity& entity, ServiceProviderEngineScope& scope,
                                        CallSiteChain* chain) const;

    std::unique_ptr<ICallSite> CreateCallSite(const ServiceEntity& entity,
                                              ServiceProviderEngineScope& scope,
                                              CallSiteChain* chain) const;

    // Takes the constructor with the most parameters whose services are all available (or any
    // constructor, when the container allows defaults); a constructor that needs a service the
    // chosen one does not take makes the choice ambiguous.
    std::unique_ptr<ICallSite>
    CreateConstructorCallSite(const ImplementationInfo& implementationType,
                              ServiceProviderEngineScope& scope, CallSiteChain* chain) const;

private:
    // Whether every parameter of `constructor` has a service (exactly, or as a list of the
    // element type's services); builds the call sites of those services on the way.
    bool HasParameterServices(const ConstructorInfo& constructor, ServiceProviderEngineScope& scope,
                              CallSiteChain& chain, bool requireServiceExistance) const;
};

}  // namespace Halden::Ioc
