#pragma once

// Registers the default audio service when no other module did. Only a fallback module attaches
// anything: one configure action "AudioService" in layer CommonServices on the Backward queue,
// which runs after the layer's Main actions, so an audio service a game module registered there
// stays in place. The fallback wraps the sound manager when one is registered at that moment, and
// is otherwise a stub (with the warning "Failed to resolve audio service implementation.
// SoundTarnger.Instance == null.").

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class AudioServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AudioService";

    explicit AudioServiceModule(bool isFallback) : _isFallback(isFallback) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

    void ConfigureFallback(Halden::IAppHost& appHost);

private:
    bool _isFallback;
};

RUNTIME_TYPE_NAME(AudioServiceModule, "Loomwork.AudioServiceModule")

class AudioServiceModuleExtensions {
public:
    AudioServiceModuleExtensions() = delete;

    // A fallback module, added with AllowMultiple.
    static Halden::IAppHostBuilder& AddAudioServiceFallback(Halden::IAppHostBuilder& builder);
};

}  // namespace Loomwork
