#pragma once

// The service container: the registry through which every framework service is reached.
//
//     ServiceContainer container;
//     CreateService<AudioService>(container, audioService)
//         .ExclusivelyBindTo<IAudioService>()
//         .AsSingleton();
//     std::shared_ptr<IAudioService> audio = GetRequiredService<IAudioService>(container);
//
// A service is reachable only through the abstractions it is bound to (service_binding.h); an
// exclusive binding reserves its abstraction for one service. Registration: fluent descriptors
// (service_fluent_descriptor.h). Constructor injection: constructors.h. Lists of services:
// service_list.h.

#include <memory>

#include "host/ioc/i_service_container.h"
#include "host/ioc/service_container_options.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

class ServiceProviderEngine;

class ServiceContainer final : public IServiceContainer {
public:
    ServiceContainer();
    // Fails with a not-supported error "Mode" for a mode other than RuntimeMultiThread.
    explicit ServiceContainer(const ServiceContainerOptions& options);
    ~ServiceContainer() override;

    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;

    std::shared_ptr<void> GetService(Runtime::TypeKey serviceType) override;
    bool ContainsAbstraction(Runtime::TypeKey type) const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    void Dispose() override;

private:
    std::unique_ptr<ServiceProviderEngine> _engine;
};

RUNTIME_TYPE_NAME(ServiceContainer, "Halden.Ioc.ServiceContainer")

}  // namespace Halden::Ioc
