#pragma once

#include <memory>
#include <vector>

#include "host/ioc/i_service_descriptor.h"

namespace Halden::Ioc {

class IServiceContainer;

// A registration being written. Apply() completes it and adds it to its container; the
// container copies what it needs, so the descriptor may go away afterwards.
class FluentDescriptorBase : public IServiceDescriptor {
public:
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
    FluentDescriptorBase(IServiceContainer& container, ServiceLifetime lifetime)
        : _container(&container)
        , _lifetime(lifetime) {}

    // Completes the descriptor just before it is added.
    virtual void Build() = 0;

    IServiceContainer* _container;
    std::vector<ServiceBinding> _abstractions;
    ServiceLifetime _lifetime;
    const ImplementationInfo* _implementationType = nullptr;
    std::shared_ptr<void> _implementationInstance;
    ServiceFactory _implementationFactory;
};

}  // namespace Halden::Ioc
