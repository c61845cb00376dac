#pragma once

// A binding makes a registered service reachable through one abstraction.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

enum class ServiceBindingOptions : std::int32_t {
    None = 0,
    Default = None,
    // The abstraction belongs to this service alone: every further binding to it is refused.
    Exclusive = 1,
};

constexpr bool HasExclusive(ServiceBindingOptions options) {
    return (static_cast<std::int32_t>(options)
            & static_cast<std::int32_t>(ServiceBindingOptions::Exclusive))
           != 0;
}

// Converts an object held as its implementation type into the binding's abstraction.
using ServiceUpcast = std::shared_ptr<void> (*)(std::shared_ptr<void>&& implementation);

template <class TImplementation, class TAbstraction>
std::shared_ptr<void> UpcastService(std::shared_ptr<void>&& implementation) {
    static_assert(std::is_convertible_v<TImplementation*, TAbstraction*>,
                  "the implementation must derive publicly from the abstraction it is bound to");
    TAbstraction* abstraction = static_cast<TImplementation*>(implementation.get());
    return std::shared_ptr<void>(std::move(implementation), abstraction);
}

// One abstraction of a registration. Besides the abstraction's type and the options, a binding
// carries the conversion from the implementation type to the abstraction; it is made where both
// types are known (ServiceFluentDescriptor<T>::BindTo), so a binding to an abstraction the
// implementation does not derive from does not compile.
class ServiceBinding {
public:
    ServiceBinding(Runtime::TypeKey type, ServiceBindingOptions options, ServiceUpcast upcast)
        : _type(type)
        , _options(options)
        , _upcast(upcast) {}

    Runtime::TypeKey Type() const { return _type; }

    ServiceBindingOptions Options() const { return _options; }

    ServiceUpcast Upcast() const { return _upcast; }

private:
    Runtime::TypeKey _type;
    ServiceBindingOptions _options;
    ServiceUpcast _upcast;
};

}  // namespace Halden::Ioc
