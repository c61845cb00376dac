/*
 * Picks the concrete vibrations service for the platform and starts it once it is registered.
 * Configure binds the chosen type under two abstractions, and Run asks for LoomVibrationsService
 * alone, so it need not know which type was picked. Registration has to come first, or Run would
 * find no service to start.
 */
#include "extensions/sound/loom_vibrations_module.h"

#include <memory>

#include "extensions/sound/loom_vibrations_service_android.h"
#include "extensions/sound/loom_vibrations_service_engine.h"
#include "host/app_host/app_host_action_async_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork::LoomVibrations {

namespace {

template <class TService>
void RegisterService(Halden::IAppHost& appHost) {
    // The chained calls need the `template` keyword because the type they are made on depends on
    // TService.
    Halden::Ioc::CreateService<TService>(appHost.ServiceContainer())
        .template ExclusivelyBindTo<LoomVibrationsService>()
        .template ExclusivelyBindTo<IHapticServiceModule>()
        .AsSingleton();
}

}  // namespace

void LoomVibrationsModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionAsyncExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostLayer::CommonServiceModules, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &LoomVibrationsModule::Configure,
                                                 "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostLayer::CommonServiceModules, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &LoomVibrationsModule::Run, "Run"));
}

// Nothing is awaited and the token is ignored, so a cancellation does not interrupt this step.
Runtime::Task<> LoomVibrationsModule::Configure(Halden::IAppHost& appHost,
                                                Runtime::CancellationToken) {
    // The choice is made at run time from the constructor's argument, so both service types must
    // compile in every build.
    if (_platform == Platform::Android) {
        RegisterService<LoomVibrationsService_Android>(appHost);
    } else {
        RegisterService<LoomVibrationsService_Engine>(appHost);
    }
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> LoomVibrationsModule::Run(Halden::IAppHost& appHost, Runtime::CancellationToken) {
    // An empty result skips the start without failing the host's run.
    if (auto service = Halden::Ioc::GetService<LoomVibrationsService>(appHost.ServiceContainer())) {
        service->Run();
    }
    return Runtime::Task<>::CompletedTask();
}

Halden::IAppHostBuilder&
LoomVibrationsModuleExtensions::AddLoomVibrations(Halden::IAppHostBuilder& appHostBuilder) {
    appHostBuilder.AddModule(std::make_shared<LoomVibrationsModule>());
    return appHostBuilder;
}

}  // namespace Loomwork::LoomVibrations
