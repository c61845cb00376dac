#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/ioc/i_service_descriptor.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

class IServiceContainer;

// A registration being written. Apply() completes it and adds it to its container; the
// container copies what it needs, so the descriptor may go away afterwards. A descriptor is
// [[nodiscard]] and moves but never copies, so one registration has one owner; in debug builds
// a descriptor that goes away without being applied logs an error naming the service.
class [[nodiscard]] FluentDescriptorBase : public IServiceDescriptor {
public:
    FluentDescriptorBase(const FluentDescriptorBase&) = delete;
    FluentDescriptorBase& operator=(const FluentDescriptorBase&) = delete;

    ~FluentDescriptorBase() override;

    ServiceLifetime Lifetime() const override { return _lifetime; }

    const ImplementationInfo* ImplementationType() const override { return _implementationType; }

    std::vector<ServiceBinding> Bindings() const override { return _abstractions; }

    const std::shared_ptr<void>& ImplementationInstance() const override {
        return _implementationInstance;
    }

    // Always empty: fluent registrations have no factory.
    const ServiceFactory& ImplementationFactory() const override { return _implementationFactory; }

    virtual void Apply();

    // Sets the singleton lifetime and applies: how almost every registration ends.
    void AsSingleton();

protected:
    // `service` names the registration in the report of one never applied (null: untyped).
    FluentDescriptorBase(IServiceContainer& container, ServiceLifetime lifetime,
                         Runtime::TypeKey service)
        : _container(&container)
        , _lifetime(lifetime)
        , _service(service) {}

    FluentDescriptorBase(FluentDescriptorBase&& other) noexcept
        : _container(other._container)
        , _abstractions(std::move(other._abstractions))
        , _lifetime(other._lifetime)
        , _implementationType(other._implementationType)
        , _implementationInstance(std::move(other._implementationInstance))
        , _implementationFactory(std::move(other._implementationFactory))
        , _service(other._service)
        , _pending(std::exchange(other._pending, false)) {}

    // Completes the descriptor just before it is added.
    virtual void Build() = 0;

    // Another descriptor carries the registration on: this one is done without being applied.
    void HandOver() { _pending = false; }

    IServiceContainer* _container;
    std::vector<ServiceBinding> _abstractions;
    ServiceLifetime _lifetime;
    const ImplementationInfo* _implementationType = nullptr;
    std::shared_ptr<void> _implementationInstance;
    ServiceFactory _implementationFactory;

private:
    Runtime::TypeKey _service;
    bool _pending = true;
};

}  // namespace Halden::Ioc
