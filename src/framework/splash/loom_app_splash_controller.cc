/*
 * Picks one splash at construction and then keeps time around it. ShowAsync stamps the start and
 * HideAsync measures from that stamp, so the show has to come first. Without a splash both still
 * run their waits.
 */
#include "framework/splash/loom_app_splash_controller.h"

#include <utility>

#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/yield.h"

namespace Loomwork {

LoomAppSplashController::LoomAppSplashController(std::shared_ptr<LoomAppSplashConfig> config)
    : _config(config ? std::move(config) : std::make_shared<LoomAppSplashConfig>()) {
    if (const auto& splashTemplate = _config->SplashTemplate()) {
        Engine::Ref<Engine::SceneObject> copy = splashTemplate->Instantiate();
        _splash = copy->GetComponent<LoomAppSplash>();
        // A template whose root lacks the component ends with no splash; the scenes are not
        // searched instead.
        if (!_splash) {
            Engine::Object::Destroy(copy.Get());
        }
    } else {
        _splash =
            _config->Splash() ? _config->Splash() : Engine::FindAnyObjectByType<LoomAppSplash>();
    }
    if (!_splash) {
        Runtime::Console::LogError("Failed to create application splash");
    }
}

Runtime::Task<> LoomAppSplashController::ShowAsync(Runtime::CancellationToken cancellationToken) {
    // Stamped before Show and the three frames, so both count towards the minimum time.
    _timestamp = Engine::Time::RealtimeSinceStartup();
    if (_splash) {
        _splash->Show();
    }
    for (int frame = 0; frame < 3; ++frame) {
        co_await Runtime::Yield();
        cancellationToken.ThrowIfCancellationRequested();
    }
}

Runtime::Task<> LoomAppSplashController::HideAsync(Runtime::CancellationToken cancellationToken) {
    const float elapsed = Engine::Time::RealtimeSinceStartup() - _timestamp;
    if (_config->MinDuration() > elapsed) {
        // With a minimum of 1.2 s and 0.3 s gone, about 900 ms are left to wait.
        co_await Runtime::Delay(static_cast<int>((_config->MinDuration() - elapsed) * 1000),
                                cancellationToken);
    }
    if (_splash) {
        _splash->HideAndDestroy();
        // Dropping the handle keeps a second hide from asking the same splash to destroy itself
        // again.
        _splash = nullptr;
    }
}

}  // namespace Loomwork
