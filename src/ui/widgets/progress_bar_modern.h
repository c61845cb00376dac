#pragma once

// A single-fill bar with an optional "{0}/{1}" counter that counts along with the fill.
//
// Animated changes (MaxValue, CurrentValue, Value, UpdateFillFromCurrent) kill the running fill
// where it stands and tween the fill image's Fill to the new fraction after PauseBeforeFill,
// over FillDuration, with the bar's ease, the bar as its id; each step shows the step's value
// times the maximum, rounded halves to even and clamped to 0..max, in the counter. Instant
// changes (SetValues, SetProgressNormalized, SetCurrentValue) refresh the counter, kill the
// animation and set the fill at once. A maximum below 2 is 1. Without a fill image nothing is
// drawn or animated.

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/progress_bar_fill_image.h"

namespace Loomwork::UI {

class ProgressBarModern : public Engine::Behaviour {
public:
    // Scene configuration, given before the bar loads.
    struct Setup {
        Engine::Ref<ProgressBarFillImage> fillImage = {};
        float pauseBeforeFill = 0.4f;
        float fillDuration = 1;
        Engine::Ease ease = Engine::Ease::OutExpo;
        Engine::Ref<Engine::UI::RichTextLabel> counterText = {};
    };

    void Configure(Setup setup);

    float PauseBeforeFill() const { return _setup.pauseBeforeFill; }

    float FillDuration() const { return _setup.fillDuration; }

    int MaxValue() const { return _maxValue; }

    void SetMaxValue(int value);

    int CurrentValue() const { return _currentValue; }

    void SetCurrentValue(int value);

    float Value() const { return _value; }

    // Clamped to 0..1; the current value becomes value * max, rounded halves to even.
    void SetValue(float value);

    void UpdateFillFromCurrent();

    void SetValues(int current, int max);
    void SetProgressNormalized(float value);
    void SetCurrentValueInstant(int value);
    // Only the fill, at once: no counter refresh.
    void SetFillInstant(float value);
    void UpdateCounter();

    // Those of the fill image (0 without one).
    float StartProgressOffset() const;
    void SetStartProgressOffset(float value);
    float EndProgressOffset() const;
    void SetEndProgressOffset(float value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AnimateFill(float target);
    // Kills the animation and sets the fill to the value, the counter refreshed.
    void ApplyInstant();
    void ShowCounter(int current);

    Setup _setup;
    int _maxValue = 1;
    int _currentValue = 0;
    float _value = 0;
    Engine::Tween _fillTween;
};

RUNTIME_TYPE_NAME(ProgressBarModern, "Loomwork.UI.ProgressBarModern")

}  // namespace Loomwork::UI
