/*
 * Keeps the services of one abstraction as a value that is replaced and never edited. CheckAndAdd
 * first applies the exclusivity rules, then returns a new collection holding the old services and
 * the new one. A filled collection uses either the single pointer or the shared list, so the
 * readers look at the list first and fall back to the pointer.
 */
#include "host/ioc/service_entity_collection.h"

#include "host/ioc/service_entity.h"
#include "platform/runtime/exception.h"

namespace Halden::Ioc {

int ServiceEntityCollection::Count() const {
    if (_entities != nullptr) {
        return static_cast<int>(_entities->size());
    }
    return _entity != nullptr ? 1 : 0;
}

ServiceEntity* ServiceEntityCollection::Item(int index) const {
    if (index < 0 || index >= Count()) {
        throw Runtime::IndexOutOfRangeException();
    }
    return _entities != nullptr ? (*_entities)[static_cast<std::size_t>(index)] : _entity;
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(ServiceEntity& entity,
                                                             const ServiceBinding& binding) const {
    // The options of the last binding are enough: an exclusive binding enters only an empty
    // collection and nothing can follow it, so it is last whenever it is present.
    if (HasExclusive(_bindingOptions)) {
        throw Runtime::InvalidOperationException(
            "Unable to make a binding between a service of type '"
            + entity.ImplementationType()->Type()->FullName()
            + "' and a service abstraction of type '" + binding.Type()->FullName()
            + "' because the abstraction is already reserved by another service and marked as "
              "exclusive.");
    }
    if (HasExclusive(binding.Options()) && !Empty()) {
        throw Runtime::InvalidOperationException(
            "Unable to make an exclusive binding between a service of type '"
            + entity.ImplementationType()->Type()->FullName()
            + "' and a service abstraction of type '" + binding.Type()->FullName()
            + "' because the abstraction is already reserved by other services.");
    }

    ServiceEntityCollection result;
    result._bindingOptions = binding.Options();
    if (Empty()) {
        result._entity = &entity;
        return result;
    }
    // The list is copied because earlier copies of the collection share it. With A held alone,
    // adding B builds {A} and then {A, B}; adding C copies that to {A, B, C}, while holders of the
    // former collection still see two.
    auto entities = _entities != nullptr
                        ? std::make_shared<std::vector<ServiceEntity*>>(*_entities)
                        : std::make_shared<std::vector<ServiceEntity*>>(1, _entity);
    entities->push_back(&entity);
    result._entities = std::move(entities);
    return result;
}

}  // namespace Halden::Ioc
