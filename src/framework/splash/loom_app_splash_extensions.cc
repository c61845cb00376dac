/*
 * Reduces the ways of naming a splash to one: a LoomAppSplashConfig, possibly null, wrapped in a
 * LoomAppSplashController for the builder. The forms chain from the most convenient to that one: a
 * lone sprite first gets a DefaultAppSplash instance, a splash with a sprite becomes a plain
 * splash, and a splash becomes a configuration. Registering the component types stands apart and
 * touches no builder.
 */
#include "framework/splash/loom_app_splash_extensions.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "framework/splash/app_splash_progress_bar.h"
#include "framework/splash/loom_app_splash_controller.h"
#include "platform/engine/component_types.h"

namespace Loomwork {

Halden::IAppHostBuilder&
LoomAppSplashExtensions::SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                                                  std::shared_ptr<LoomAppSplashConfig> config) {
    return builder.SetApplicationSplash(
        std::make_shared<LoomAppSplashController>(std::move(config)));
}

Halden::IAppHostBuilder&
LoomAppSplashExtensions::SetLoomApplicationSplash(Halden::IAppHostBuilder& builder) {
    // The null pointer is typed because a bare nullptr would fit both the shared_ptr and the
    // std::function overload.
    return SetLoomApplicationSplash(builder, std::shared_ptr<LoomAppSplashConfig>());
}

Halden::IAppHostBuilder& LoomAppSplashExtensions::SetLoomApplicationSplash(
    Halden::IAppHostBuilder& builder, const std::function<void(LoomAppSplashConfig&)>& configure) {
    auto config = std::make_shared<LoomAppSplashConfig>();
    // Runs at once, so the configuration is filled before the controller gets it. An empty
    // function throws here and leaves the builder unchanged.
    configure(*config);
    return SetLoomApplicationSplash(builder, std::move(config));
}

Halden::IAppHostBuilder&
LoomAppSplashExtensions::SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                                                  Engine::Ref<LoomAppSplash> splash) {
    auto config = std::make_shared<LoomAppSplashConfig>();
    config->SetSplash(std::move(splash));
    return SetLoomApplicationSplash(builder, std::move(config));
}

Halden::IAppHostBuilder&
LoomAppSplashExtensions::SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                                                  Engine::Ref<DefaultAppSplash> splash,
                                                  Engine::Ref<Engine::Sprite> sprite) {
    // Changes the caller's splash itself, not a copy, and needs a non-null reference.
    splash->SetBackgroundSprite(std::move(sprite));
    // The conversion to LoomAppSplash selects the overload that stores the splash in a
    // configuration.
    return SetLoomApplicationSplash(builder, Engine::Ref<LoomAppSplash>(splash));
}

Halden::IAppHostBuilder&
LoomAppSplashExtensions::SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                                                  Engine::Ref<Engine::Sprite> sprite) {
    auto splash = Tarn::Extensions::EngineClassesExtensions::Instantiate<DefaultAppSplash>(
        DefaultSplashResourcePath);
    return SetLoomApplicationSplash(builder, std::move(splash), std::move(sprite));
}

void LoomAppSplashExtensions::RegisterComponentTypes() {
    Engine::ComponentTypes::Register<DefaultAppSplash>();
    Engine::ComponentTypes::Register<AppSplashProgressBar>();
}

}  // namespace Loomwork
