/*
 * Animates the rune ring with two routines that work on shared fields. Run moves `_runeIdx` and
 * `_colorIdx` step by step, then plays the blinks and calls back; Fade redraws the runes each
 * frame from those indices, lighting the current one and dimming the others. Action resets the
 * shared state and starts both, while Skip changes the waits and counts that the running routines
 * read next. Fade has no end of its own, so Run or StopRun has to stop it.
 */
#include "hero_screens/raid_hub/runes_circle_controller.h"

#include <algorithm>
#include <utility>

#include "extensions/core/color_extensions.h"
#include "extensions/sound/haptic_feedback_type.h"
#include "extensions/sound/i_haptic_service.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "world/view/hosted_service.h"

namespace Game {

using Tarn::Extensions::ColorExtensions;

void RunesCircleController::SetParts(std::vector<Engine::Ref<Engine::UI::Image>> runes,
                                     std::vector<Engine::Color> colors) {
    _runes = std::move(runes);
    _colors = std::move(colors);
}

// Hides the runes by alpha alone; their colour stays, which the placements need because they are
// later lit in it.
void RunesCircleController::Start() {
    for (const auto& rune : _runes) {
        if (rune) {
            rune->SetColor(ColorExtensions::SetA(rune->Color(), 0));
        }
    }
}

// Counts from one: with 4, the indices 3 and 7 are placements. Zero means no placements and also
// keeps the modulo from dividing by zero.
bool RunesCircleController::IsPlacement(int runeIdx) const {
    return _placementsEvery != 0 && (runeIdx + 1) % _placementsEvery == 0;
}

// Each shift moves two colours down from the last but one: with six colours, shift 0 gives 4,
// shift 1 gives 2 and shift 2 gives 0. The upper bound is held at 0 for an empty list, since
// std::clamp needs its bounds in order.
int RunesCircleController::FinalColorIndex(int selectedSphereShift) const {
    const int count = static_cast<int>(_colors.size());
    return std::clamp(count - 2 * selectedSphereShift - 2, 0, std::max(count - 1, 0));
}

void RunesCircleController::StopRun() {
    if (_mainRoutine.IsRunning()) {
        StopRoutine(_mainRoutine);
    }
    if (_fadeRoutine.IsRunning()) {
        StopRoutine(_fadeRoutine);
    }
    _mainRoutine = {};
    _fadeRoutine = {};
}

// A run that is still going is stopped first and its callback is dropped uncalled. With nothing to
// animate, the callback runs before this returns.
void RunesCircleController::Action(int selectedSphereShift, std::function<void()> callback) {
    StopRun();
    if (_runes.empty() || _colors.empty()) {
        _isCycling = false;
        if (callback) {
            callback();
        }
        return;
    }
    _isCycling = true;
    _switchWaitTime = _switchTime;
    _blinks = _blinkCount;
    _blinkWaitTime = _blinkTime;
    _fadeTime = _fade;
    _runeIdx = 0;
    _colorIdx = 0;
    _selectedSphereShift = selectedSphereShift;
    _callback = std::move(callback);
    // Fade goes first so that it lights rune 0 before Run's first step moves the light to rune 1.
    _fadeRoutine = StartRoutine(Fade());
    _mainRoutine = StartRoutine(Run());
}

// Starts nothing and stops nothing: Run finishes its current wait, sees `_isCycling` false and
// goes on to the blinks. During the laps, a count of one makes blink 0 also the last, so it takes
// the final colour. Action sets these fields afresh for the next run.
void RunesCircleController::Skip() {
    _isCycling = false;
    _switchWaitTime = 0;
    _blinks = 1;
    _blinkWaitTime = 0;
    _fadeTime = _lastFade;
}

Engine::Routine RunesCircleController::Run() {
    const int runes = static_cast<int>(_runes.size());
    const int colors = static_cast<int>(_colors.size());
    while (_isCycling) {
        ++_runeIdx;
        // Shortened before the wait, so with 0.1 and 0.01 the first step lasts 0.09 s. Once it
        // reaches zero or less, the light moves one rune a frame.
        _switchWaitTime -= _speedUpTime;
        if (_runeIdx >= runes) {
            _runeIdx = 0;
            if (++_colorIdx >= colors) {
                _colorIdx = 0;
                _isCycling = false;
            }
        }
        if (_switchWaitTime > 0) {
            co_yield Engine::WaitForSeconds{_switchWaitTime};
        } else {
            co_yield nullptr;
        }
    }
    co_yield Blinks();
    // Moved to a local first, so a callback that calls Action and stores a new one does not
    // replace the function being run.
    if (auto callback = std::move(_callback)) {
        callback();
    }
    _fadeTime = _lastFade;
    co_yield Engine::WaitForSeconds{_lastFade};
    if (_fadeRoutine.IsRunning()) {
        StopRoutine(_fadeRoutine);
    }
    _fadeRoutine = {};
}

Engine::Routine RunesCircleController::Blinks() {
    // `_blinks` and the wait are read again on each pass, so a skip takes effect between blinks.
    for (int blink = 0; blink < _blinks; ++blink) {
        if (_blinkWaitTime > 0) {
            co_yield Engine::WaitForSeconds{_blinkWaitTime};
        }
        Blink(blink);
    }
}

void RunesCircleController::Blink(int blink) {
    const bool last = blink == _blinks - 1;
    const int colors = static_cast<int>(_colors.size());
    const int color =
        last ? FinalColorIndex(_selectedSphereShift) : Engine::Random::Range(0, colors);
    // Stored in the field, not just used here, because Fade paints the dimming runes in this
    // colour on the following frames.
    _colorIdx = std::clamp(color, 0, colors - 1);
    for (int i = 0; i < static_cast<int>(_runes.size()); ++i) {
        if (const auto& rune = _runes[i]) {
            rune->SetColor(IsPlacement(i) ? ColorExtensions::SetA(rune->Color(), 1)
                                          : ColorExtensions::SetA(_colors[_colorIdx], 1));
        }
    }
    using Loomwork::HapticFeedbackType;
    // The last blink is tested first, so a single blink is heavy. Three blinks give light, medium,
    // heavy; a fourth would put a rigid one before the heavy.
    Haptic(last         ? HapticFeedbackType::HeavyImpact
           : blink == 0 ? HapticFeedbackType::LightImpact
           : blink == 1 ? HapticFeedbackType::MediumImpact
                        : HapticFeedbackType::RigidImpact);
}

void RunesCircleController::Haptic(Loomwork::HapticFeedbackType type) const {
    const auto haptics = _haptics ? _haptics : HostedService<Loomwork::IHapticService>();
    if (haptics) {
        haptics->DoFeedback(type);
    }
}

Engine::Routine RunesCircleController::Fade() {
    for (;;) {
        // Never above 1: a long frame fades the runes out at once instead of brightening them.
        const float factor = std::clamp(_fadeTime * Engine::Time::DeltaTime(), 0.0f, 1.0f);
        for (int i = 0; i < static_cast<int>(_runes.size()); ++i) {
            const auto& rune = _runes[i];
            if (!rune) {
                continue;
            }
            const bool placement = IsPlacement(i);
            // Needs a colour list that is not empty; Action checks this before it starts the
            // routine.
            const Engine::Color lap =
                _colors[std::clamp(_colorIdx, 0, static_cast<int>(_colors.size()) - 1)];
            if (_isCycling && i == _runeIdx) {
                rune->SetColor(placement ? ColorExtensions::SetA(rune->Color(), 1)
                                         : ColorExtensions::SetA(lap, 1));
                if (placement) {
                    // Sent on each frame the light rests on a placement, so a slow step gives
                    // several.
                    Haptic(Loomwork::HapticFeedbackType::Selection);
                }
            } else {
                // Multiplied once a frame: 50 at 60 frames a second is about 0.83, so a full rune
                // is at about 0.69 after two frames. A larger `_fade` therefore dims more slowly,
                // and a factor of 1 leaves the alpha as it was.
                const float alpha = rune->Color().a * factor;
                rune->SetColor(placement ? ColorExtensions::SetA(rune->Color(), alpha)
                                         : ColorExtensions::SetA(lap, alpha));
            }
        }
        co_yield nullptr;
    }
}

RUNTIME_RECORD_CONVERSIONS(RunesCircleController)
ENGINE_COMPONENT_TYPE(RunesCircleController)

}  // namespace Game
