#pragma once

// The framework's animated bar for progress that may run over several laps (experience towards
// levels): two rounded fills, the top drawn over the bottom.
//
// Setting Value animates: growing, the bottom fill jumps to the new value and flashes from the
// blink colour while the top fill follows; dropping, the top fill jumps and the bottom one
// follows. Each fill animation and the flash wait PauseBeforeFill and last FillDuration. A value
// above 1 plays a full lap per whole unit (the fills reset to 0 and pause between laps, and
// OnCyclePassed runs at the start of each later lap), a value below 0 the same downwards; Value
// then reads what is left for the last lap. A new value in the same direction continues the
// running fill from where it is; a reversal first completes it. The animation runs as a routine
// on the application host's object, so it goes on while the bar's own object is inactive;
// without a host it runs on the bar, with a warning. Set shows a value at once and stops
// everything. Destroying the bar stops its routine and fill animation (the flash ends by itself).

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Loomwork::UI {

class ProgressBar : public Engine::Behaviour, public ILoomUi {
public:
    enum class Direction : std::uint8_t {
        None = 0,
        Forward = 1,
        Backward = 2,
    };

    // The new value, raised by SetValue.
    Runtime::Event<float> OnValueChanged;
    // The top fill's fill amount, when a fill animation completes.
    Runtime::Event<float> TopFillCompleted;

    // Scene configuration, given before the bar loads.
    struct Setup {
        Engine::Ref<Engine::UI::CanvasGroup> group = {};
        Engine::Ref<RoundedRectFillImage> bottomFill = {};
        Engine::Ref<RoundedRectFillImage> topFill = {};
        float pauseBeforeFill = 0.4f;
        float fillDuration = 1;
        Engine::Ease ease = Engine::Ease::OutExpo;
        Engine::Color blinkColor = Engine::Color::White();
    };

    void Configure(Setup setup) { _setup = std::move(setup); }

    float PauseBeforeFill() const { return _setup.pauseBeforeFill; }

    float FillDuration() const { return _setup.fillDuration; }

    // 1 without a canvas group, which a set then leaves alone.
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Component::Transform(); }

    virtual float Value() const { return _value; }

    // Nothing for the current value (within the smallest positive float).
    virtual void SetValue(float value);

    virtual void Set(float value);

protected:
    virtual void OnCyclePassed() {}

    void OnDestroy() override;

private:
    Engine::Routine Fill();
    Engine::Tween FillAnimation(RoundedRectFillImage& fill, float target);
    void StopFillRoutine();

    Setup _setup;
    float _oldValue = -1;
    float _value = -1;
    Engine::RoutineHandle _fillRoutine;
    // Where the routine runs: the host's object, else (without a host) the bar.
    bool _routineOnHost = false;
    bool _warnedNoHost = false;
    Direction _fillingDirection = Direction::None;
    Engine::Tween _fillTween;
    Engine::Tween _blinkTween;
    Engine::Color _baseColor;
};

RUNTIME_TYPE_NAME(ProgressBar, "Loomwork.UI.ProgressBar")

}  // namespace Loomwork::UI
