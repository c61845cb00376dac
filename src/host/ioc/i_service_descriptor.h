#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/ioc/implementation_info.h"
#include "host/ioc/service_binding.h"
#include "host/ioc/service_lifetime.h"

namespace Halden::Ioc {

class IServiceProvider;

// Creates a service's object, held as its implementation type, from the provider of the scope
// it is created in.
using ServiceFactory = std::function<std::shared_ptr<void>(IServiceProvider& provider)>;

// A read-only view of one registration. At most one of instance, factory and implementation
// type's constructors produces the object, in that order of preference.
class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;

    virtual ServiceLifetime Lifetime() const = 0;
    // Null when the descriptor has no implementation type yet.
    virtual const ImplementationInfo* ImplementationType() const = 0;
    // In the order they were added.
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    // A ready object held as the implementation type, or empty.
    virtual const std::shared_ptr<void>& ImplementationInstance() const = 0;
    // Empty when there is none.
    virtual const ServiceFactory& ImplementationFactory() const = 0;
};

}  // namespace Halden::Ioc
