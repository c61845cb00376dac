#pragma once

// The progress bar of a game's splash: a filled bar, its percent text (rich or plain, whichever
// labels exist), an optional marker riding on the bar's right end and an optional glow that
// sweeps along the bar again and again. The values are shown as given (callers pass 0 to 1).

#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class AppSplashProgressBar : public Engine::Behaviour {
public:
    // Fills the bar to p, places the marker at p and writes floor(p × 100) as "{0}%".
    void SetProgress(float progress);

    float Progress() const { return _progress; }

    // Scene configuration: the bar (an image with a fill amount and a rectangle) is required.
    void SetPercents(Engine::Ref<Engine::UI::RichTextLabel> label) { _percents = std::move(label); }

    void SetPercentsTxt(Engine::Ref<Engine::UI::UIText> label) { _percentsTxt = std::move(label); }

    void SetScale(Engine::Ref<Engine::UI::Image> bar) { _scale = std::move(bar); }

    void SetScaleRightFx(Engine::Ref<Engine::UI::Image> marker) {
        _scaleRightFx = std::move(marker);
    }

    void SetScaleGlowFx(Engine::Ref<Engine::UI::Image> glow) { _scaleGlowFx = std::move(glow); }

    // Sweeps per second at the target frame rate, and the pause between sweeps in seconds.
    void SetScaleGlowSpeed(float speed) { _scaleGlowSpeed = speed; }

    void SetScaleGlowDelay(float seconds) { _scaleGlowDelay = seconds; }

protected:
    // The glow waits fully left of the bar; the progress starts at 0.
    void Awake() override;

    // Moves the glow by speed / target frame rate while it is on the bar (no target frame rate:
    // it stays), then waits the delay in real time and starts again from the left.
    void Update() override;

private:
    // Puts the marker at p of the bar, optionally starting fully left of it (`outLeft`) and
    // ending fully right of it (`outRight`).
    void Place(Engine::UI::Image& marker, float progress, bool outLeft, bool outRight) const;

    Engine::Ref<Engine::UI::RichTextLabel> _percents;
    Engine::Ref<Engine::UI::UIText> _percentsTxt;
    Engine::Ref<Engine::UI::Image> _scale;
    Engine::Ref<Engine::UI::Image> _scaleRightFx;
    Engine::Ref<Engine::UI::Image> _scaleGlowFx;
    float _scaleGlowSpeed = 1;
    float _scaleGlowDelay = 1;
    float _glowProgress = 0;
    float _glowPause = 0;
    float _progress = 0;
};

RUNTIME_TYPE_NAME(AppSplashProgressBar, "Loomwork.AppSplashProgressBar")

}  // namespace Loomwork
