#pragma once

// Fluent registration:
//
//     CreateService<AudioService>(container, instance).ExclusivelyBindTo<IAudioService>()
//         .AsSingleton();
//     CreateService<VibrationsService>(container)  // created by the container when needed
//         .ExclusivelyBindTo<VibrationsService>()
//         .ExclusivelyBindTo<IHapticServiceModule>()
//         .AsSingleton();
//     CreateService(container).SetImplementationInstance(host)
//         .BindTo<IAppHost>(ServiceBindingOptions::Exclusive)
//         .AsSingleton();
//
// `ServiceFluentDescriptor<T>` registers the implementation type T. A binding converts T to its
// abstraction, so it is made where T is known: the untyped `ServiceFluentDescriptor<>` has no
// bindings of its own and turns into `ServiceFluentDescriptor<T>` once it is given an
// implementation type or an instance (whose static type is its implementation type).

#include <memory>

#include "host/ioc/fluent_descriptor_base.h"
#include "host/ioc/i_service_container.h"
#include "host/ioc/implementation_info.h"
#include "host/ioc/service_binding.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

template <class T = void>
class [[nodiscard]] ServiceFluentDescriptor final : public FluentDescriptorBase {
public:
    explicit ServiceFluentDescriptor(IServiceContainer& container,
                                     ServiceLifetime lifetime = ServiceLifetime::Singleton)
        : FluentDescriptorBase(container, lifetime, Runtime::TypeOf<T>()) {}

    ServiceFluentDescriptor(ServiceFluentDescriptor&&) noexcept = default;

    [[nodiscard]] ServiceFluentDescriptor& SetLifetime(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        return *this;
    }

    // Makes the service reachable through TAbstraction, which T must derive from publicly.
    template <class TAbstraction>
    [[nodiscard]] ServiceFluentDescriptor&
    BindTo(ServiceBindingOptions bindingOptions = ServiceBindingOptions::None) {
        _abstractions.emplace_back(Runtime::TypeOf<TAbstraction>(), bindingOptions,
                                   &UpcastService<T, TAbstraction>);
        return *this;
    }

    template <class TAbstraction>
    [[nodiscard]] ServiceFluentDescriptor& ExclusivelyBindTo() {
        return BindTo<TAbstraction>(ServiceBindingOptions::Exclusive);
    }

    // A ready object, registered under T even when it is of a type derived from T.
    [[nodiscard]] ServiceFluentDescriptor&
    SetImplementationInstance(std::shared_ptr<T> implementationInstance) {
        _implementationInstance = std::move(implementationInstance);
        return *this;
    }

protected:
    void Build() override {
        if (_implementationType == nullptr) {
            _implementationType = &ImplementationOf<T>();
        }
    }
};

// The untyped descriptor. Applied without an implementation type, it is refused.
template <>
class [[nodiscard]] ServiceFluentDescriptor<void> final : public FluentDescriptorBase {
public:
    explicit ServiceFluentDescriptor(IServiceContainer& container)
        : FluentDescriptorBase(container, ServiceLifetime::Singleton, nullptr) {}

    ServiceFluentDescriptor(ServiceFluentDescriptor&&) noexcept = default;

    [[nodiscard]] ServiceFluentDescriptor& SetLifetime(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        return *this;
    }

    // The typed descriptor carries the registration on.
    template <class TImplementation>
    ServiceFluentDescriptor<TImplementation> SetImplementationType() {
        HandOver();
        return ServiceFluentDescriptor<TImplementation>(*_container, _lifetime);
    }

    // Registers the instance under its own (static) type.
    template <class TImplementation>
    ServiceFluentDescriptor<TImplementation>
    SetImplementationInstance(std::shared_ptr<TImplementation> implementationInstance) {
        HandOver();
        ServiceFluentDescriptor<TImplementation> typed(*_container, _lifetime);
        static_cast<void>(typed.SetImplementationInstance(std::move(implementationInstance)));
        return typed;
    }

protected:
    void Build() override {}
};

inline ServiceFluentDescriptor<> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<>(container);
}

template <class T>
ServiceFluentDescriptor<T> CreateService(IServiceContainer& container) {
    return ServiceFluentDescriptor<T>(container);
}

template <class T>
ServiceFluentDescriptor<T> CreateService(IServiceContainer& container,
                                         std::shared_ptr<T> implementationInstance) {
    ServiceFluentDescriptor<T> descriptor(container);
    static_cast<void>(descriptor.SetImplementationInstance(std::move(implementationInstance)));
    return descriptor;
}

}  // namespace Halden::Ioc
