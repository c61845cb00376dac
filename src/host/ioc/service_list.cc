/*
 * Turns type-erased service objects into a typed list by way of a process-wide table from element
 * type to builder function. Making a list type's key fills the table; MakeServiceList later takes
 * the element type out of such a key, finds the builder and passes it the generic definition,
 * which selects the form returned.
 */
#include "host/ioc/service_list.h"

#include <mutex>
#include <unordered_map>

namespace Halden::Ioc {

namespace {

class ServiceListFactories {
public:
    static ServiceListFactories& Instance() {
        // A function-local static is built on first use, so a registration made during static
        // initialization finds the table ready.
        static ServiceListFactories factories;
        return factories;
    }

    void Register(Runtime::TypeKey elementType, Detail::ServiceListFactory factory) {
        std::lock_guard lock(_mutex);
        // The three list forms of one element type register the same builder, so emplace can keep
        // the first entry and ignore repeats.
        _factories.emplace(elementType, factory);
    }

    Detail::ServiceListFactory Find(Runtime::TypeKey elementType) {
        std::lock_guard lock(_mutex);
        auto found = _factories.find(elementType);
        return found == _factories.end() ? nullptr : found->second;
    }

private:
    std::mutex _mutex;
    std::unordered_map<Runtime::TypeKey, Detail::ServiceListFactory> _factories;
};

}  // namespace

Runtime::TypeKey ServiceListElementType(Runtime::TypeKey type) {
    if (!type->IsConstructedGenericType()) {
        return nullptr;
    }
    Runtime::TypeKey definition = type->GenericTypeDefinition();
    bool isList = definition == Runtime::TypeOf<IReadOnlyListDefinition>()
                  || definition == Runtime::TypeOf<IReadOnlyCollectionDefinition>()
                  || definition == Runtime::TypeOf<IEnumerableDefinition>();
    return isList ? type->GenericTypeArguments()[0] : nullptr;
}

std::shared_ptr<void> MakeServiceList(Runtime::TypeKey listType,
                                      std::vector<std::shared_ptr<void>>&& elements) {
    // The list type's key registered its element type's factory when it was made.
    Detail::ServiceListFactory factory =
        ServiceListFactories::Instance().Find(ServiceListElementType(listType));
    // The list type must be one of the three forms, since any other yields no element type and so
    // no builder to call.
    return factory(listType->GenericTypeDefinition(), std::move(elements));
}

namespace Detail {

void RegisterServiceListFactory(Runtime::TypeKey elementType, ServiceListFactory factory) {
    ServiceListFactories::Instance().Register(elementType, factory);
}

}  // namespace Detail

}  // namespace Halden::Ioc
