#pragma once

#include <functional>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/storage/storage_service_config.h"
#include "platform/runtime/type_info.h"

namespace Halden::Storage {

// Starts the storage service with one run action "Storage Service" in layer Environment: it
// calls the configure callback with the config (where owners load their data and register their
// providers), then runs the service.
class StorageServiceModule final : public IAppHostModule {
public:
    using ConfigAction = std::function<void(StorageServiceConfig&)>;

    StorageServiceModule(std::shared_ptr<StorageServiceConfig> config, ConfigAction configAction)
        : _config(std::move(config))
        , _configAction(std::move(configAction)) {}

    void AttachToAppHostBuilder(IAppHostBuilder& appHostBuilder) override;

private:
    void Run(IAppHost& appHost);

    std::shared_ptr<StorageServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(StorageServiceModule, "Halden.Storage.StorageServiceModule")

}  // namespace Halden::Storage
