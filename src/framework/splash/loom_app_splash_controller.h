#pragma once

// The host's splash: shows the chosen splash at the start of the host's run and hides it once
// the launch is broadcast, no sooner than MinDuration seconds of real time after the show.

#include <memory>

#include "framework/splash/loom_app_splash.h"
#include "framework/splash/loom_app_splash_config.h"
#include "host/app_host/i_app_splash.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork {

class LoomAppSplashController final : public Halden::IAppSplash {
public:
    // Chooses the splash at once: a copy of the configuration's template, or the configuration's
    // splash when it is alive, else one found in the loaded scenes, else none (logged as the error
    // "Failed to create application splash"; show and hide then only keep time). A missing
    // configuration is a default one.
    explicit LoomAppSplashController(std::shared_ptr<LoomAppSplashConfig> config);

    // Shows the splash, then lets three frames go by so that it is drawn before the host's work
    // begins; a cancelled token ends it with the cancellation error.
    Runtime::Task<> ShowAsync(Runtime::CancellationToken cancellationToken) override;

    // Waits out the rest of MinDuration, then hides and destroys the splash. A cancelled wait
    // ends with the cancellation error and the splash stays.
    Runtime::Task<> HideAsync(Runtime::CancellationToken cancellationToken) override;

    const Engine::Ref<LoomAppSplash>& Splash() const { return _splash; }

private:
    std::shared_ptr<LoomAppSplashConfig> _config;
    Engine::Ref<LoomAppSplash> _splash;
    float _timestamp = 0;
};

}  // namespace Loomwork
