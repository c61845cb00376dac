/*
 * Hooks two steps into the application host. The configure step puts one client object into the
 * service container under two types, and the run step fetches that same object and starts it, so
 * it relies on the binding being there. Both AddNakamaClient overloads end in one place that
 * builds the module and hands it to the builder.
 */
#include "backend/client/nakama_client_module.h"

#include <utility>

#include "backend/client/pure_nakama_client.h"
#include "host/app_host/app_host_action_async_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork::Nakama {

void NakamaClientModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionAsyncExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostLayer::CommonServices, {},
        Halden::AppHostActionAsync::Callback::Of(this, &NakamaClientModule::Configure,
                                                 "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostLayer::CommonServices,
        Halden::AppHostActionAsync::Callback::Of(this, &NakamaClientModule::RunAsync, "RunAsync"));
}

Runtime::Task<> NakamaClientModule::Configure(Halden::IAppHost& appHost,
                                              Runtime::CancellationToken) {
    // The client object is created here, but it does nothing until RunAsync starts it.
    Halden::Ioc::CreateService(appHost.ServiceContainer(), PureNakamaClient::Create())
        .ExclusivelyBindTo<PureNakamaClient>()
        .ExclusivelyBindTo<INakamaClient>()
        .AsSingleton();
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> NakamaClientModule::RunAsync(Halden::IAppHost& appHost,
                                             Runtime::CancellationToken token) {
    // The default object goes into the member, so the callback below has a real configuration to
    // fill even when none was passed.
    if (!_config) {
        _config = std::make_shared<NakamaClientConfig>();
    }
    if (_configAction) {
        // The callback edits the shared object in place: a caller who passed a configuration sees
        // the changes, and a second run would apply the callback to values it has already edited.
        _configAction(*_config);
    }
    return Halden::Ioc::GetRequiredService<PureNakamaClient>(appHost.ServiceContainer())
        ->RunAsync(_config, token);
}

Halden::IAppHostBuilder&
NakamaClientModuleExtensions::AddNakamaClient(Halden::IAppHostBuilder& builder,
                                              std::shared_ptr<NakamaClientConfig> config,
                                              NakamaClientModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<NakamaClientModule>(std::move(config), std::move(action)));
}

Halden::IAppHostBuilder&
NakamaClientModuleExtensions::AddNakamaClient(Halden::IAppHostBuilder& builder,
                                              NakamaClientModule::ConfigAction action) {
    // nullptr means no configuration was given, so the action starts from the defaults.
    return AddNakamaClient(builder, nullptr, std::move(action));
}

}  // namespace Loomwork::Nakama
