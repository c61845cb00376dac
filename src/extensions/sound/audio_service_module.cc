/*
 * A fallback module only adds an action at attach time; the choice of service waits for
 * ConfigureFallback, when the container can be inspected. That method keeps an existing service,
 * else wraps the sound manager, else warns and registers the stub.
 */
#include "extensions/sound/audio_service_module.h"

#include <memory>

#include "extensions/sound/audio_service_stub.h"
#include "extensions/sound/sound_tarnger.h"
#include "extensions/sound/tarn_function_sound_tarnger.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/console.h"

namespace Loomwork {

void AudioServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    if (!_isFallback) {
        return;
    }
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, Halden::AppHostQueue::Backward, ServiceName,
        Halden::AppHostAction::Callback::Of(this, &AudioServiceModule::ConfigureFallback,
                                            "ConfigureFallback"));
}

void AudioServiceModule::ConfigureFallback(Halden::IAppHost& appHost) {
    Halden::Ioc::IServiceContainer& container = appHost.ServiceContainer();
    // This also covers a fallback module added twice, which AllowMultiple permits: the second
    // action finds the first one's binding and returns.
    if (Halden::Ioc::ContainsAbstraction<IAudioService>(container)) {
        return;
    }
    // The sound manager is looked for just once here, so one that becomes ready later does not
    // replace the stub.
    if (Tarn::MonoSingleton<Tarn::SoundTarnger::SoundTarnger>::IsReady()) {
        Halden::Ioc::CreateService(container, std::make_shared<TarnFunctionSoundTarnger>())
            .ExclusivelyBindTo<IAudioService>()
            .AsSingleton();
        return;
    }
    Runtime::Console::LogWarning(
        "Failed to resolve audio service implementation. SoundTarnger.Instance == null.");
    // Registering the stub lets callers of AudioService::Instance() work without testing for a
    // missing service.
    Halden::Ioc::CreateService(container, std::make_shared<AudioServiceStub>())
        .ExclusivelyBindTo<IAudioService>()
        .AsSingleton();
}

Halden::IAppHostBuilder&
AudioServiceModuleExtensions::AddAudioServiceFallback(Halden::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AudioServiceModule>(true),
                             Halden::AddModuleOptions::AllowMultiple);
}

}  // namespace Loomwork
