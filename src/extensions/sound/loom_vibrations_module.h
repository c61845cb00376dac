#pragma once

// Adds the vibrations service to the start-up: a configure and a run action "LoomVibrations" in
// layer CommonServiceModules on the Main queue, both complete at once. The configure action
// registers the platform's service (LoomVibrationsService_Android on Android, elsewhere
// LoomVibrationsService_Engine over the engine's haptic device), made by the container when first
// resolved and bound exclusively to LoomVibrationsService and to IHapticServiceModule (one object
// serves both); the run action resolves it and runs it. The start-up adds it before the haptic
// service, whose run then finds it as its platform module.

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

    // Where the vibrations go: the Java side's vibration manager or the engine's haptic device.
    enum class Platform {
        Android,
        EngineDevice
    };

#if defined(__ANDROID__)
    static constexpr Platform NativePlatform = Platform::Android;
#else
    static constexpr Platform NativePlatform = Platform::EngineDevice;
#endif

    explicit LoomVibrationsModule(Platform platform = NativePlatform) : _platform(platform) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    Runtime::Task<> Configure(Halden::IAppHost& appHost, Runtime::CancellationToken token);
    Runtime::Task<> Run(Halden::IAppHost& appHost, Runtime::CancellationToken token);

    Platform _platform;
};

RUNTIME_TYPE_NAME(LoomVibrationsModule, "Loomwork.LoomVibrations.LoomVibrationsModule")

class LoomVibrationsModuleExtensions {
public:
    LoomVibrationsModuleExtensions() = delete;

    // Adds a LoomVibrationsModule for the platform the game runs on.
    static Halden::IAppHostBuilder& AddLoomVibrations(Halden::IAppHostBuilder& appHostBuilder);
};

}  // namespace Loomwork::LoomVibrations
