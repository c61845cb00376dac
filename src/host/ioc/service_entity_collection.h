#pragma once

#include <memory>
#include <vector>

#include "host/ioc/service_binding.h"

namespace Halden::Ioc {

class ServiceEntity;

// The services bound to one abstraction, in binding order: a single entity while there is one,
// a shared immutable list once there are two or more. Copies are cheap; adding makes a new
// collection and leaves this one as it was.
class ServiceEntityCollection {
public:
    bool Empty() const { return _entity == nullptr && _entities == nullptr; }

    int Count() const;

    // The most recently bound service; null when empty.
    ServiceEntity* Last() const { return _entities != nullptr ? _entities->back() : _entity; }

    // Fails with an index-out-of-range error for an index outside [0, Count()).
    ServiceEntity* Item(int index) const;

    // The collection with `entity` appended under `binding`; refuses a binding to an abstraction
    // held exclusively and an exclusive binding to an abstraction that already has services.
    ServiceEntityCollection CheckAndAdd(ServiceEntity& entity, const ServiceBinding& binding) const;

private:
    ServiceEntity* _entity = nullptr;
    std::shared_ptr<const std::vector<ServiceEntity*>> _entities;
    // The options of the binding that went in last.
    ServiceBindingOptions _bindingOptions = ServiceBindingOptions::None;
};

}  // namespace Halden::Ioc
