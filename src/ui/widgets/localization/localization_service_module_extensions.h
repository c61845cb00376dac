/*
 * Gives host builders short calls that add the localization module as a game's own service or as
 * the fallback. The overloads for a game's service end in the one with three arguments, which
 * clears the fallback flag, and each call returns what AddModule returns, so calls can be chained.
 */
#pragma once

#include <memory>

#include "host/app_host/i_app_host_builder.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module.h"

namespace Loomwork::Localization {

class LocalizationServiceModuleExtensions {
public:
    LocalizationServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddLocalizationService(Halden::IAppHostBuilder& builder,
                           std::shared_ptr<ILocalizationServiceConfig> config,
                           LocalizationServiceModule::ConfigAction configAction) {
        return builder.AddModule(std::make_shared<LocalizationServiceModule>(
            std::move(config), std::move(configAction), false));
    }

    static Halden::IAppHostBuilder&
    AddLocalizationService(Halden::IAppHostBuilder& builder,
                           std::shared_ptr<ILocalizationServiceConfig> config) {
        // A null action leaves the std::function empty, and the module then skips it.
        return AddLocalizationService(builder, std::move(config), nullptr);
    }

    // With a new LocalizationServiceConfig of the defaults.
    static Halden::IAppHostBuilder&
    AddLocalizationService(Halden::IAppHostBuilder& builder,
                           LocalizationServiceModule::ConfigAction configAction) {
        return AddLocalizationService(builder, std::make_shared<LocalizationServiceConfig>(),
                                      std::move(configAction));
    }

    // The default service, unless another module binds ILocalizationService.
    static Halden::IAppHostBuilder&
    AddLocalizationServiceFallback(Halden::IAppHostBuilder& builder) {
        // The null configuration is replaced by defaults only if the module does not step aside.
        return builder.AddModule(
            std::make_shared<LocalizationServiceModule>(nullptr, nullptr, true));
    }
};

}  // namespace Loomwork::Localization
