/*
 * Adds the storage module to an app host builder. Both overloads end in one AddModule call and
 * return its result, so calls can be chained.
 */
#pragma once

#include <memory>

#include "host/app_host/i_app_host_builder.h"
#include "host/storage/storage_service_module.h"

namespace Halden::Storage {

class StorageServiceExtensions {
public:
    StorageServiceExtensions() = delete;

    // Adds a StorageServiceModule; a missing config is created empty when the module runs.
    static IAppHostBuilder& AddStorageService(IAppHostBuilder& appHostBuilder,
                                              std::shared_ptr<StorageServiceConfig> config,
                                              StorageServiceModule::ConfigAction configure) {
        return appHostBuilder.AddModule(
            std::make_shared<StorageServiceModule>(std::move(config), std::move(configure)));
    }

    static IAppHostBuilder& AddStorageService(IAppHostBuilder& appHostBuilder,
                                              StorageServiceModule::ConfigAction configure) {
        // The nullptr becomes an empty shared_ptr, which selects the overload with three arguments
        // and leaves it to the module to create the config.
        return AddStorageService(appHostBuilder, nullptr, std::move(configure));
    }
};

}  // namespace Halden::Storage
