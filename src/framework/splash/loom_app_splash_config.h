#pragma once

#include <memory>
#include <utility>

#include "framework/splash/loom_app_splash.h"
#include "platform/engine/prefab.h"
#include "platform/engine/ref.h"

namespace Loomwork {

class LoomAppSplashConfig {
public:
    // The splash to use, already in a scene; empty (and no template): the splash found in the
    // loaded scenes.
    const Engine::Ref<LoomAppSplash>& Splash() const { return _splash; }

    void SetSplash(Engine::Ref<LoomAppSplash> splash) {
        _splash = std::move(splash);
        _template = nullptr;
    }

    // A template of the splash instead (a prefab whose root holds a LoomAppSplash): the
    // controller makes one copy of it.
    const std::shared_ptr<const Engine::Prefab>& SplashTemplate() const { return _template; }

    void SetSplash(std::shared_ptr<const Engine::Prefab> splashTemplate) {
        _template = std::move(splashTemplate);
        _splash = {};
    }

    // The shortest time the splash stays up, counted from its show, in seconds.
    float MinDuration() const { return _minDuration; }

    void SetMinDuration(float seconds) { _minDuration = seconds; }

private:
    Engine::Ref<LoomAppSplash> _splash;
    std::shared_ptr<const Engine::Prefab> _template;
    float _minDuration = 1.2f;
};

}  // namespace Loomwork
