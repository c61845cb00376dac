#pragma once

#include <utility>

#include "host/framework/splash/loom_app_splash.h"
#include "platform/engine/ref.h"

namespace Loomwork {

class LoomAppSplashConfig {
public:
    // The splash to use, already in a scene; empty: the splash found in the loaded scenes.
    const Engine::Ref<LoomAppSplash>& Splash() const { return _splash; }

    void SetSplash(Engine::Ref<LoomAppSplash> splash) { _splash = std::move(splash); }

    // The shortest time the splash stays up, counted from its show, in seconds.
    float MinDuration() const { return _minDuration; }

    void SetMinDuration(float seconds) { _minDuration = seconds; }

private:
    Engine::Ref<LoomAppSplash> _splash;
    float _minDuration = 1.2f;
};

}  // namespace Loomwork
