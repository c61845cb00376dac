#pragma once

// Adds the vibrations service to the start-up: a configure and a run action "LoomVibrations" in
// layer CommonServiceModules on the Main queue, both complete at once. The configure action
// registers LoomVibrationsService_Android, made by the container when first resolved and bound
// exclusively to LoomVibrationsService and to IHapticServiceModule (one object serves both); the
// run action resolves it and runs it. The start-up adds it before the haptic service, whose run
// then finds it as its platform module.

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::LoomVibrations {

class LoomVibrationsModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "LoomVibrations";

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    Runtime::Task<> Configure(Halden::IAppHost& appHost, Runtime::CancellationToken token);
    Runtime::Task<> Run(Halden::IAppHost& appHost, Runtime::CancellationToken token);
};

RUNTIME_TYPE_NAME(LoomVibrationsModule, "Loomwork.LoomVibrations.LoomVibrationsModule")

class LoomVibrationsModuleExtensions {
public:
    LoomVibrationsModuleExtensions() = delete;

    // Adds a LoomVibrationsModule on Android, where the vibrations are; elsewhere nothing, and
    // the haptic service stays without a platform module.
    static Halden::IAppHostBuilder& AddLoomVibrations(Halden::IAppHostBuilder& appHostBuilder);
};

}  // namespace Loomwork::LoomVibrations
