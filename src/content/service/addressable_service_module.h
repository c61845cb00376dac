#pragma once

// The content service's host module. Its configure action ("AddressableService", layer
// CommonServices) applies the configure function to the configuration, registers the service
// (the development variant, also as IAddressableServiceDebug, in a development build) and the
// content service's screen manager as IUIScreenManager, each bound exclusively; its run action
// starts the service with the same configuration.
//
//     AddressableServiceModuleExtensions::AddAddressableService(builder,
//     &AddressableHelper::Configure);

#include <functional>
#include <memory>

#include "content/service/addressable_service_config.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Addressable {

class CommonAddressableService;

class AddressableServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AddressableService";

    using ConfigAction = std::function<void(AddressableServiceConfig&)>;

    // Either may be none: a configuration with its values on creation, no configure function.
    AddressableServiceModule(std::shared_ptr<AddressableServiceConfig> config,
                             ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    void Configure(Halden::IAppHost& appHost);
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost,
                             Runtime::CancellationToken cancellationToken);
    static std::shared_ptr<CommonAddressableService>
    CreateRuntimeService(Halden::IAppHost& appHost);

    std::shared_ptr<AddressableServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(AddressableServiceModule, "Loomwork.Addressable.AddressableServiceModule")

class AddressableServiceModuleExtensions {
public:
    AddressableServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddAddressableService(Halden::IAppHostBuilder& appHostBuilder,
                          std::shared_ptr<AddressableServiceConfig> config,
                          AddressableServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder&
    AddAddressableService(Halden::IAppHostBuilder& appHostBuilder,
                          AddressableServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder&
    AddAddressableService(Halden::IAppHostBuilder& appHostBuilder,
                          std::shared_ptr<AddressableServiceConfig> config);
};

}  // namespace Loomwork::Addressable
