#pragma once

// Starts the cloud-save service from the application host: a run action "CloudSaveService" in
// layer CommonServices that takes the module's configuration (a new one when none was given),
// passes it to the configure callback and runs CloudSaveService::Instance() with the registered
// IQuillbayServicesClient.

#include <functional>
#include <memory>

#include "backend/cloudsave/cloud_save_service.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama::CloudSave {

class CloudSaveServiceModule final : public Halden::IAppHostModule {
public:
    using ConfigAction = std::function<void(CloudSaveServiceConfig&)>;

    CloudSaveServiceModule(std::shared_ptr<CloudSaveServiceConfig> config, ConfigAction action)
        : _config(std::move(config))
        , _configAction(std::move(action)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) override;

private:
    void Run(Halden::IAppHost& host);

    std::shared_ptr<CloudSaveServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(CloudSaveServiceModule, "Loomwork.Nakama.CloudSave.CloudSaveServiceModule")

class CloudSaveServiceModuleExtensions {
public:
    static Halden::IAppHostBuilder&
    AddCloudSaveService(Halden::IAppHostBuilder& builder,
                        std::shared_ptr<CloudSaveServiceConfig> config,
                        CloudSaveServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder&
    AddCloudSaveService(Halden::IAppHostBuilder& builder,
                        CloudSaveServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder&
    AddCloudSaveService(Halden::IAppHostBuilder& builder,
                        std::shared_ptr<CloudSaveServiceConfig> config);
};

}  // namespace Loomwork::Nakama::CloudSave
