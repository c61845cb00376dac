/*
 * Ties the client's life to two host phases. Configure puts an unstarted client into the service
 * container, and RunAsync later takes that same instance out and starts it, so Configure has to
 * come first. The callbacks hold the module's plain this pointer, so the module must outlive both
 * actions.
 */
#include "backend/services/quillbay_services_client_module.h"

#include <utility>

#include "host/app_host/app_host_action_async_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork::Nakama {

void QuillbayServicesClientModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionAsyncExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostLayer::CommonServices, "QuillbayServicesClient",
        Halden::AppHostActionAsync::Callback::Of(this, &QuillbayServicesClientModule::Configure,
                                                 "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostLayer::CommonServices, "QuillbayServicesClient",
        Halden::AppHostActionAsync::Callback::Of(this, &QuillbayServicesClientModule::RunAsync,
                                                 "RunAsync"));
}

Runtime::Task<> QuillbayServicesClientModule::Configure(Halden::IAppHost& appHost,
                                                        Runtime::CancellationToken) {
    Halden::Ioc::CreateService(appHost.ServiceContainer(), QuillbayServicesClient::Create())
        .ExclusivelyBindTo<QuillbayServicesClient>()
        .ExclusivelyBindTo<IQuillbayServicesClient>()
        .ExclusivelyBindTo<INakamaClient>()
        .AsSingleton();
    // Nothing here waits, so a finished task is returned.
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> QuillbayServicesClientModule::RunAsync(Halden::IAppHost& appHost,
                                                       Runtime::CancellationToken token) {
    // Covers the overload that passes no configuration. The new object is kept in the field, so a
    // further run would reuse it.
    if (!_config) {
        _config = std::make_shared<QuillbayServicesClientConfig>();
    }
    // Runs last before the start, so its changes win over the given configuration. It may also
    // replace the whole object by assignment.
    if (_configAction) {
        _configAction(*_config);
    }
    return Halden::Ioc::GetRequiredService<QuillbayServicesClient>(appHost.ServiceContainer())
        ->RunAsync(_config, token);
}

Halden::IAppHostBuilder& QuillbayServicesClientModuleExtensions::AddQuillbayServicesClient(
    Halden::IAppHostBuilder& builder, std::shared_ptr<QuillbayServicesClientConfig> config,
    QuillbayServicesClientModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<QuillbayServicesClientModule>(std::move(config), std::move(action)));
}

Halden::IAppHostBuilder& QuillbayServicesClientModuleExtensions::AddQuillbayServicesClient(
    Halden::IAppHostBuilder& builder, QuillbayServicesClientModule::ConfigAction action) {
    // The null configuration is replaced in RunAsync, so the callback then starts from the
    // defaults, port 443 among them.
    return AddQuillbayServicesClient(builder, nullptr, std::move(action));
}

}  // namespace Loomwork::Nakama
