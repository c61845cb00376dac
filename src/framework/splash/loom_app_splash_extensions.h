#pragma once

// Installing a splash on the host builder. Each form gives the builder a new
// LoomAppSplashController and returns the builder.

#include <functional>
#include <memory>

#include "framework/splash/default_app_splash.h"
#include "framework/splash/loom_app_splash_config.h"
#include "host/app_host/i_app_host_builder.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"

namespace Loomwork {

class LoomAppSplashExtensions {
public:
    LoomAppSplashExtensions() = delete;

    // The built-in resource of the framework's default splash template.
    static constexpr const char* DefaultSplashResourcePath = "AppSplash/DefaultAppSplash";

    static Halden::IAppHostBuilder&
    SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                             std::shared_ptr<LoomAppSplashConfig> config);

    // The splash found in the loaded scenes.
    static Halden::IAppHostBuilder& SetLoomApplicationSplash(Halden::IAppHostBuilder& builder);

    // A default configuration handed to `configure` first.
    static Halden::IAppHostBuilder&
    SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                             const std::function<void(LoomAppSplashConfig&)>& configure);

    static Halden::IAppHostBuilder& SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                                                             Engine::Ref<LoomAppSplash> splash);

    // With the splash's background picture set first.
    static Halden::IAppHostBuilder& SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                                                             Engine::Ref<DefaultAppSplash> splash,
                                                             Engine::Ref<Engine::Sprite> sprite);

    // A copy of the default splash template with that background picture.
    static Halden::IAppHostBuilder& SetLoomApplicationSplash(Halden::IAppHostBuilder& builder,
                                                             Engine::Ref<Engine::Sprite> sprite);

    // Lets splash templates name the framework's splash components (component_types.h).
    static void RegisterComponentTypes();
};

}  // namespace Loomwork
