#pragma once

// The game's start-up splash: the framework splash with a progress bar. While the host starts its
// services the bar fills up to BootstrapMaxProgress in proportion to the completed steps, never
// moving back; afterwards the game manager sets and animates it (linearly, on real time, so it
// moves while the game is stopped). The first splash that wakes is Current until it goes.

#include "framework/splash/app_splash_progress_bar.h"
#include "framework/splash/default_app_splash.h"
#include "host/app_host/i_bootstrap_progress_monitor.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/type_info.h"

namespace Game {

class AppSplash : public Loomwork::DefaultAppSplash, public Halden::IBootstrapProgressMonitor {
public:
    static Engine::Ref<AppSplash> Current();

    // Stops any animation and shows `progress` clamped to 0..1.
    void SetProgress(float progress);
    // Stops any animation; then, when the shown progress is below `target` (clamped), moves to it
    // at ProgressAnimationSpeed units per real second.
    void AnimateProgressTo(float target);

    float Progress() const { return _progress; }

    void StepRunning(const Halden::IBootstrapProgressContext& context) override;
    // BootstrapMaxProgress x completed / total steps, when above what is shown.
    void StepCompleted(const Halden::IBootstrapProgressContext& context) override;

    float BootstrapMaxProgress() const { return _bootstrapMaxProgress; }

    void SetBootstrapMaxProgress(float value) { _bootstrapMaxProgress = value; }

    float ProgressAnimationSpeed() const { return _progressAnimationSpeed; }

    void SetProgressAnimationSpeed(float value) { _progressAnimationSpeed = value; }

    // Scene configuration.
    void SetProgressView(Engine::Ref<Loomwork::AppSplashProgressBar> view) {
        _progressView = std::move(view);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The one setter of the shown value, for direct sets and every step of the animation.
    void ShowProgress(float progress);

    Engine::Ref<Loomwork::AppSplashProgressBar> _progressView;
    float _progress = 0;
    Engine::Tween _tween;
    float _bootstrapMaxProgress = 0.3f;
    float _progressAnimationSpeed = 0.01f;
};

RUNTIME_TYPE_NAME(AppSplash, "AppSplash")

}  // namespace Game
