/*
 * Turns a change of value into one or more fill laps played by a routine. SetValue records the old
 * and new values, stops the previous routine and starts Fill, which makes one fill jump, tweens
 * the other and waits for that tween before the next lap. The routine and its tweens work on this
 * object's fields, so they have to be stopped before a new run, an immediate Set or destruction.
 */
#include "ui/widgets/progress_bar.h"

#include <cmath>
#include <limits>

#include "host/app_host/app_host.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"

namespace Loomwork::UI {

float ProgressBar::Alpha() const {
    return _setup.group ? _setup.group->Alpha() : 1;
}

void ProgressBar::SetAlpha(float alpha) {
    if (_setup.group) {
        _setup.group->SetAlpha(alpha);
    }
}

void ProgressBar::SetValue(float value) {
    if (std::abs(value - _value) <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    // Fill gets its direction by comparing these two, so both must be stored before the routine
    // starts.
    _oldValue = _value;
    _value = value;
    StopFillRoutine();
    if (const auto& host = Halden::AppHost::Instance()) {
        _routineOnHost = true;
        _fillRoutine = host->SceneObject().StartRoutine(Fill());
    } else {
        if (!_warnedNoHost) {
            _warnedNoHost = true;
            Runtime::Console::LogWarning(SceneObject()->Name()
                                         + ": no application host; the progress bar animates "
                                           "on its own object.");
        }
        _routineOnHost = false;
        _fillRoutine = StartRoutine(Fill());
    }
    OnValueChanged.Raise(_value);
}

void ProgressBar::Set(float value) {
    // Unlike SetValue, this keeps only the range 0 to 1, plays no laps and does not raise
    // OnValueChanged.
    _value = Engine::Mathf::Clamp01(value);
    _fillTween.Kill();
    _blinkTween.Kill();
    StopFillRoutine();
    _setup.bottomFill->SetFillAmount(_value);
    _setup.topFill->SetFillAmount(_value);
}

void ProgressBar::OnDestroy() {
    // The routine may be running on the host's object, which would keep it going after this bar is
    // gone.
    StopFillRoutine();
    _fillTween.Kill();
}

void ProgressBar::StopFillRoutine() {
    if (_fillRoutine.IsRunning()) {
        // A routine is stopped on the object that started it. If the host no longer exists, the
        // handle is simply dropped.
        if (!_routineOnHost) {
            StopRoutine(_fillRoutine);
        } else if (const auto& host = Halden::AppHost::Instance()) {
            host->SceneObject().StopRoutine(_fillRoutine);
        }
    }
    _fillRoutine = {};
}

Engine::Tween ProgressBar::FillAnimation(RoundedRectFillImage& fill, float target) {
    Engine::Tween tween = fill.DOFillAmount(target, _setup.fillDuration);
    const Engine::TweenId id(this);
    tween.SetEase(_setup.ease).SetDelay(_setup.pauseBeforeFill).SetId(id).OnComplete([this] {
        _fillingDirection = Direction::None;
        TopFillCompleted.Raise(_setup.topFill->FillAmount());
    });
    return tween;
}

Engine::Routine ProgressBar::Fill() {
    const Direction direction = _oldValue < _value ? Direction::Forward : Direction::Backward;
    if (_fillTween.IsActive()) {
        // Passing true finishes the old tween at its target, which is wanted only when the
        // direction turns.
        _fillTween.Kill(_fillingDirection != direction);
    }
    if (_blinkTween.IsActive()) {
        // Completing the flash puts the bottom fill back to its base colour. Otherwise the colour
        // sampled further down would be a half-faded one and would become the new base.
        _blinkTween.Kill(true);
    }
    // Set after the kill, because a completed fill animation resets the direction to None.
    _fillingDirection = direction;
    const bool forward = direction == Direction::Forward;
    RoundedRectFillImage& jumping = forward ? *_setup.bottomFill : *_setup.topFill;
    RoundedRectFillImage& animated = forward ? *_setup.topFill : *_setup.bottomFill;
    // For 2.3 the laps aim at 1, 1 and 0.3, and the stored value goes 1.3, then 0.3. For -0.4 the
    // first lap aims at 0 and leaves 0.6; the fills then restart from 1 and drop to 0.6. A value
    // of exactly 0 or 1 ends in the current lap.
    for (bool first = true;; first = false) {
        if (!first) {
            const float reset = forward ? 0.0f : 1.0f;
            _setup.bottomFill->SetFillAmount(reset);
            _setup.topFill->SetFillAmount(reset);
            co_yield Engine::WaitForSeconds{_setup.pauseBeforeFill};
        }
        float target = _value;
        bool last = false;
        if (target > 1) {
            _value -= 1;
            target = 1;
        } else if (target < 0) {
            _value += 1;
            target = 0;
        } else {
            _oldValue = target;
            last = true;
        }
        if (!first) {
            // Runs after the value has been reduced, so an override reading Value sees what is
            // left.
            OnCyclePassed();
        }
        jumping.SetFillAmount(target);
        _fillTween = FillAnimation(animated, target);

        _baseColor = _setup.bottomFill->Color();
        _setup.bottomFill->SetColor(_setup.blinkColor);
        _blinkTween =
            Engine::UI::UiTweens::ToColor(*_setup.bottomFill, _baseColor, _setup.fillDuration);
        const Engine::TweenId id(this);
        _blinkTween.SetDelay(_setup.pauseBeforeFill).SetEase(_setup.ease).SetId(id);

        Engine::WaitWhile filling{[this] {
            return _fillTween.IsActive();
        }};
        co_yield std::move(filling);
        if (last) {
            break;
        }
    }
    // The run is over, so a later stop or kill must not find its handles.
    _fillRoutine = {};
    _fillTween = {};
    _blinkTween = {};
}

}  // namespace Loomwork::UI
