/*
 * Hooks the offers service into the application host. The builder extensions wrap a configuration
 * and a callback, either of which may be null, in a module; the module registers two actions that
 * later act on the same process-wide service.
 */
#include "liveops/offers/offers_service_module.h"

#include <utility>

#include "host/app_host/app_host_action_async_extensions.h"
#include "liveops/offers/offers_service.h"

namespace Loomwork::Offers {

void OffersServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostActionAsync;
    using Halden::AppHostActionAsyncExtensions;
    // The callback captures the module by raw pointer, so the module must still exist when the
    // host runs the action.
    AppHostActionAsyncExtensions::AddConfigureAction(
        appHostBuilder, ServiceName,
        AppHostActionAsync::Callback("Loomwork.Offers.OffersServiceModule.Configure",
                                     [this](Halden::IAppHost&, Runtime::CancellationToken token) {
                                         // Null when only a callback was given. The default is
                                         // kept in the member, so it outlives this lambda while
                                         // the configure task may still be using the reference.
                                         if (!_config) {
                                             _config = std::make_shared<OffersServiceConfig>();
                                         }
                                         // Runs when the host configures, not at registration, and
                                         // edits the caller's configuration object in place.
                                         if (_configAction) {
                                             _configAction(*_config);
                                         }
                                         return OffersService::Instance().ConfigureAsync(*_config,
                                                                                         token);
                                     }));
    AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, ServiceName,
        AppHostActionAsync::Callback(
            "Loomwork.Offers.OffersServiceModule.Run",
            [](Halden::IAppHost& appHost, Runtime::CancellationToken token) {
                return OffersService::Instance().RunAsync(appHost, token);
            }));
}

Halden::IAppHostBuilder&
OffersServiceModuleExtensions::AddOffersService(Halden::IAppHostBuilder& builder,
                                                std::shared_ptr<OffersServiceConfig> config,
                                                OffersServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<OffersServiceModule>(std::move(config), std::move(action)),
        Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder&
OffersServiceModuleExtensions::AddOffersService(Halden::IAppHostBuilder& builder,
                                                OffersServiceModule::ConfigAction action) {
    return AddOffersService(builder, nullptr, std::move(action));
}

Halden::IAppHostBuilder&
OffersServiceModuleExtensions::AddOffersService(Halden::IAppHostBuilder& builder,
                                                std::shared_ptr<OffersServiceConfig> config) {
    // The null becomes an empty `std::function`, which the configure action tests before calling.
    return AddOffersService(builder, std::move(config), nullptr);
}

}  // namespace Loomwork::Offers
