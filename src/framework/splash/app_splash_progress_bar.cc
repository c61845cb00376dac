/*
 * Draws progress from two independent inputs: callers push a value through SetProgress, while
 * Update advances the glow by itself. Both turn a fraction into a position through Place, which
 * measures the bar and the marker afresh on each call. A resized bar is therefore followed at the
 * next placement, not before.
 */
#include "framework/splash/app_splash_progress_bar.h"

#include <cmath>
#include <string>

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/format.h"

namespace Loomwork {

namespace {

Engine::Ref<Engine::UI::RectTransform> RectOf(const Engine::UI::Image& image) {
    return image.SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

}  // namespace

void AppSplashProgressBar::Awake() {
    if (_scaleGlowFx) {
        Place(*_scaleGlowFx, 0, true, true);
    }
    SetProgress(0);
}

void AppSplashProgressBar::SetProgress(float progress) {
    _progress = progress;
    if (_scale) {
        _scale->SetFillAmount(progress);
    }
    if (_scaleRightFx) {
        Place(*_scaleRightFx, progress, false, false);
    }
    // Flooring keeps 100% for a finished bar: 0.999 still reads 99%.
    const std::string text =
        Runtime::Format("{0}%", static_cast<long long>(std::floor(progress * 100)));
    if (_percents) {
        _percents->SetText(text);
    }
    if (_percentsTxt) {
        _percentsTxt->SetText(text);
    }
}

void AppSplashProgressBar::Update() {
    if (!_scaleGlowFx) {
        return;
    }
    // The step that passes 1 is still placed, clamped to the end; the pause starts counting at the
    // next update.
    if (_glowProgress <= 1) {
        const int frameRate = Engine::Application::TargetFrameRate();
        if (frameRate > 0) {
            _glowProgress += _scaleGlowSpeed / static_cast<float>(frameRate);
        }
        Place(*_scaleGlowFx, _glowProgress, true, true);
        return;
    }
    _glowPause += Engine::Time::UnscaledDeltaTime();
    if (_glowPause >= _scaleGlowDelay) {
        _glowProgress = 0;
        _glowPause = 0;
    }
}

void AppSplashProgressBar::Place(Engine::UI::Image& marker, float progress, bool outLeft,
                                 bool outRight) const {
    const auto bar = _scale ? RectOf(*_scale) : Engine::Ref<Engine::UI::RectTransform>();
    const auto rect = RectOf(marker);
    if (!bar || !rect) {
        return;
    }
    // With a bar 200 wide whose XMin is -100 and a marker 20 wide with pivot 0.5, outLeft moves
    // the start to -110, where the marker's right edge just touches the bar.
    float left = bar->Rect().XMin();
    float width = bar->Rect().width;
    const float markerWidth = rect->Rect().width;
    if (outLeft) {
        left -= markerWidth * (1 - rect->Pivot().x);
    }
    if (outRight) {
        width += markerWidth * rect->Pivot().x;
    }
    rect->SetAnchoredPosition(
        {left + Tarn::Extensions::NumericExtensions::Clamp01(progress) * width, 0});
}

}  // namespace Loomwork
