#include "extensions/sound/loom_vibrations_module.h"

#include <memory>

#include "extensions/sound/loom_vibrations_service_android.h"
#include "host/app_host/app_host_action_async_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Loomwork::LoomVibrations {

void LoomVibrationsModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    Halden::AppHostActionAsyncExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostLayer::CommonServiceModules, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &LoomVibrationsModule::Configure,
                                                 "Configure"));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, Halden::AppHostLayer::CommonServiceModules, ServiceName,
        Halden::AppHostActionAsync::Callback::Of(this, &LoomVibrationsModule::Run, "Run"));
}

Runtime::Task<> LoomVibrationsModule::Configure(Halden::IAppHost& appHost,
                                                Runtime::CancellationToken) {
    Halden::Ioc::CreateService<LoomVibrationsService_Android>(appHost.ServiceContainer())
        .ExclusivelyBindTo<LoomVibrationsService>()
        .ExclusivelyBindTo<IHapticServiceModule>()
        .AsSingleton();
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> LoomVibrationsModule::Run(Halden::IAppHost& appHost, Runtime::CancellationToken) {
    if (auto service = Halden::Ioc::GetService<LoomVibrationsService>(appHost.ServiceContainer())) {
        service->Run();
    }
    return Runtime::Task<>::CompletedTask();
}

Halden::IAppHostBuilder&
LoomVibrationsModuleExtensions::AddLoomVibrations(Halden::IAppHostBuilder& appHostBuilder) {
#if defined(__ANDROID__)
    appHostBuilder.AddModule(std::make_shared<LoomVibrationsModule>());
#endif
    return appHostBuilder;
}

}  // namespace Loomwork::LoomVibrations
