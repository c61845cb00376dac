/*
 * Registers cloud save as a host module and, when the host runs it, turns the stored settings into
 * the configuration handed to the service singleton. The two shorter overloads feed the
 * three-argument one, whose module carries both the settings and the callback until Run needs
 * them.
 */
#include "backend/cloudsave/cloud_save_service_module.h"

#include <utility>

#include "backend/services/i_quillbay_services_client.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/i_service_provider.h"

namespace Loomwork::Nakama::CloudSave {

void CloudSaveServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) {
    Halden::AppHostActionExtensions::AddRunAction(
        builder, Halden::AppHostLayer::CommonServices, "CloudSaveService",
        Halden::AppHostAction::Callback::Of(this, &CloudSaveServiceModule::Run, "Run"));
}

void CloudSaveServiceModule::Run(Halden::IAppHost& host) {
    // Works on a copy, so what the callback changes stays out of the caller's shared
    // configuration.
    CloudSaveServiceConfig config = _config ? *_config : CloudSaveServiceConfig();
    if (_configAction) {
        // The callback comes last and therefore overrides values from the given configuration.
        _configAction(config);
    }
    auto client = Halden::Ioc::GetRequiredService<IQuillbayServicesClient>(host.ServiceContainer());
    CloudSaveService::Instance()->Run(std::move(client), std::move(config));
}

Halden::IAppHostBuilder& CloudSaveServiceModuleExtensions::AddCloudSaveService(
    Halden::IAppHostBuilder& builder, std::shared_ptr<CloudSaveServiceConfig> config,
    CloudSaveServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<CloudSaveServiceModule>(std::move(config), std::move(action)));
}

Halden::IAppHostBuilder&
CloudSaveServiceModuleExtensions::AddCloudSaveService(Halden::IAppHostBuilder& builder,
                                                      CloudSaveServiceModule::ConfigAction action) {
    // Without a configuration, Run starts from a default-constructed one.
    return AddCloudSaveService(builder, nullptr, std::move(action));
}

Halden::IAppHostBuilder& CloudSaveServiceModuleExtensions::AddCloudSaveService(
    Halden::IAppHostBuilder& builder, std::shared_ptr<CloudSaveServiceConfig> config) {
    // The empty callback is skipped in Run, as calling an empty std::function would throw.
    return AddCloudSaveService(builder, std::move(config), {});
}

}  // namespace Loomwork::Nakama::CloudSave
