/*
 * Connects the sign-in service to the host in two phases. Attaching only records two actions; the
 * configure action puts the service in the container, and the run action looks it up there,
 * settles the configuration and hands over to the service's own start. The lookup therefore
 * depends on the configure action having run.
 */
#include "host/framework/game_social_service_module.h"

#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/framework/game_social_service_google_play_games.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork {

void GameSocialServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &GameSocialServiceModule::Configure,
                                            "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &GameSocialServiceModule::RunAsync,
                                                 "RunAsync"));
}

void GameSocialServiceModule::Configure(Halden::IAppHost& appHost) {
    Halden::Ioc::CreateService(appHost.ServiceContainer(),
                               std::make_shared<GameSocialService_GooglePlayGames>())
        .ExclusivelyBindTo<IGameSocialService>()
        .AsSingleton();
}

Runtime::Task<> GameSocialServiceModule::RunAsync(Halden::IAppHost& appHost,
                                                  Runtime::CancellationToken cancellation) {
    auto service = std::dynamic_pointer_cast<GameSocialService_Mobile>(
        Halden::Ioc::GetService<IGameSocialService>(appHost.ServiceContainer()));
    // The cast gives null for a service that is not a mobile one; there is nothing to start, so
    // the action finishes at once.
    if (service == nullptr) {
        return Runtime::Task<>::CompletedTask();
    }
    if (_config == nullptr) {
        _config = std::make_shared<GameSocialServiceConfig>();
    }
    // The callback edits the module's own object in place, before the service takes its copy;
    // changes made after that do not reach the service.
    if (_configAction) {
        _configAction(*_config);
    }
    return service->RunAsync(*_config, cancellation);
}

Halden::IAppHostBuilder& GameSocialServiceModuleExtensions::AddGameSocialService(
    Halden::IAppHostBuilder& builder, GameSocialServiceModule::ConfigAction configAction) {
    // The null configuration makes RunAsync create the defaults, and the callback is stored, not
    // called, here.
    return builder.AddModule(
        std::make_shared<GameSocialServiceModule>(nullptr, std::move(configAction)));
}

}  // namespace Loomwork
