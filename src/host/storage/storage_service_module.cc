/*
 * Ties the storage service to the host's run: attaching only registers an action, and that action
 * prepares the config and hands it to the service.
 */
#include "host/storage/storage_service_module.h"

#include "host/app_host/app_host_action_extensions.h"
#include "host/storage/storage_service.h"

namespace Halden::Storage {

void StorageServiceModule::AttachToAppHostBuilder(IAppHostBuilder& appHostBuilder) {
    AppHostActionExtensions::AddRunAction(
        appHostBuilder, AppHostLayer::Environment, "Storage Service",
        AppHostAction::Callback::Of(this, &StorageServiceModule::Run, "Run"));
}

void StorageServiceModule::Run(IAppHost& appHost) {
    if (!_config) {
        _config = std::make_shared<StorageServiceConfig>();
    }
    // Calling an empty std::function would throw std::bad_function_call, so a module without a
    // callback goes straight on.
    if (_configAction) {
        _configAction(*_config);
    }
    StorageService::Instance().Run(appHost, *_config);
}

}  // namespace Halden::Storage
