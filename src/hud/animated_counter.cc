/*
 * Counts a label's number towards a target and pops the label as its text changes. SetCount either
 * writes the number at once or starts a tween whose steps go through CountStep, which writes, pops
 * and raises Written only when the formatted text differs. The base class reaches the label
 * through CurrentText, SetCurrentText and TextContainer, which the rich text class implements. The
 * count and the pop are separate tweens, and disabling ends the count first.
 */
#include "hud/animated_counter.h"

#include <cmath>
#include <functional>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_calls.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/string_utils.h"

namespace Ui::Elements {

Runtime::Event<const BaseAnimatedCounter&, bool>& BaseAnimatedCounter::Written() {
    // One event shared by all counters, created on first use; listeners tell the counters apart by
    // the first argument.
    static Runtime::Event<const BaseAnimatedCounter&, bool> written;
    return written;
}

void BaseAnimatedCounter::Awake() {
    if (Engine::Transform* container = TextContainer()) {
        // Only x is kept, and the pop starts from it on all three axes.
        _popBaseScale = container->LocalScale().x;
    }
}

void BaseAnimatedCounter::OnDisable() {
    // The count writes its end value through its last step, whose pop then ends too.
    _counterAnimationTween.Kill(true);
    _scaleUpTextTween.Kill(true);
}

void BaseAnimatedCounter::SetCount(float targetCount, std::string addStringFormat,
                                   bool isAnimated) {
    _addStringFormat = std::move(addStringFormat);
    // Killed without completing, so a new count starts from the value reached: stopped at 40 on
    // the way to 100, a new target of 10 counts down from 40.
    _counterAnimationTween.Kill();
    // From 20 to 50 at a speed of 10 takes 30 / 10 = 3 seconds. A NaN distance or speed fails its
    // comparison with 0 below, so the number is then set at once.
    const float distance = std::fabs(targetCount - _currentCount);
    // A speed of 0 or below would never arrive, and no distance needs no tween.
    if (!isAnimated || !(_countAnimationSpeed > 0) || !(distance > 0) || !std::isfinite(distance)) {
        _currentCount = targetCount;
        SetCurrentText(MakeText(targetCount));
        // Raised even when the text is the same as before, and with false, as a direct write does
        // not pop.
        Written().Raise(*this, false);
        return;
    }
    Engine::Tween count = Engine::Tweens::To(
        Engine::Ref<Engine::Object>(SceneObject()), [this] { return _currentCount; },
        [this](float value) { CountStep(value); }, targetCount, distance / _countAnimationSpeed);
    // A curve without keys leaves the tween its default ease. The lambda holds a copy of the
    // curve, so a later SetCounting does not bend a running count.
    if (!_countAnimationSpeedCurve.Keys().empty()) {
        count.SetEase([curve = _countAnimationSpeedCurve](float t) { return curve.Evaluate(t); });
    }
    _counterAnimationTween = count;
}

void BaseAnimatedCounter::CountStep(float value) {
    _currentCount = value;
    std::string text = MakeText(value);
    // With the format "{0:0}", steps at 3.1 and 3.4 both read "3", so the second one writes and
    // pops nothing.
    if (text != CurrentText()) {
        SetCurrentText(std::move(text));
        PlayPop();
        Written().Raise(*this, true);
    }
}

std::string BaseAnimatedCounter::MakeText(float value) {
    std::string number;
    try {
        number = Runtime::Format(_countFormat, value);
    } catch (const Runtime::FormatException&) {
        number = Runtime::Format("{0}", value);
        // The exchange sets the flag and returns its old value, which gives one warning per
        // counter instead of one per step. Both formats share the flag, so a warning about one
        // also silences the other.
        if (!std::exchange(_formatWarned, true)) {
            Runtime::Console::LogWarning("Counter format '" + _countFormat + "' is not valid.");
        }
    }
    if (Runtime::IsNullOrWhiteSpace(_addStringFormat)) {
        return number;
    }
    try {
        // The outer format receives the finished text, not the float: 12 becomes "12" by "{0:0}"
        // and then "x12" by "x{0}".
        return Runtime::Format(_addStringFormat, number);
    } catch (const Runtime::FormatException&) {
        if (!std::exchange(_formatWarned, true)) {
            Runtime::Console::LogWarning("Counter format '" + _addStringFormat + "' is not valid.");
        }
        return number;
    }
}

void BaseAnimatedCounter::PlayPop() {
    Engine::Transform* container = TextContainer();
    if (container == nullptr) {
        return;
    }
    // A pop still on its way up goes on; one on its way back, or over, starts again.
    if (_scaleUpTextTween.IsPlaying() && _scaleUpTextTween.CompletedLoops() == 0) {
        return;
    }
    // A restart reuses the kept tween with its old factor and duration, so a later SetPop does not
    // change a pop already built.
    if (_scaleUpTextTween.IsActive()) {
        _scaleUpTextTween.Restart();
        return;
    }
    // Built once and kept (never auto-killed), so that each later pop restarts it.
    container->SetLocalScale({_popBaseScale, _popBaseScale, _popBaseScale});
    Engine::Tween pop = Engine::TransformTweens::Scale(*container, _popBaseScale * _scaleUpFactor,
                                                       _scaleUpAnimationInfo.Duration());
    // Two Yoyo loops go up and back: from a scale of 1 with a factor of 1.1, to 1.1 and then to 1
    // again. The check for zero completed loops above relies on the first loop being the way up.
    pop.SetLoops(2, Engine::LoopType::Yoyo).SetAutoKill(false);
    _scaleUpAnimationInfo.Setup(pop, Engine::Ref<Engine::Object>(SceneObject()));
    _scaleUpTextTween = pop;
}

void RichTextAnimatedCounter::Awake() {
    if (!_richText) {
        _richText = SceneObject()->GetComponent<Engine::UI::RichTextLabel>();
    }
    // Comes after the search for the label, because the base reads the starting scale through
    // TextContainer and would otherwise keep 1.
    BaseAnimatedCounter::Awake();
}

std::string RichTextAnimatedCounter::CurrentText() const {
    // Without a label the text reads as empty, writes are dropped and no pop is built, but the
    // count itself still runs.
    return _richText ? _richText->Text() : std::string();
}

void RichTextAnimatedCounter::SetCurrentText(std::string text) {
    if (_richText) {
        _richText->SetText(std::move(text));
    }
}

Engine::Transform* RichTextAnimatedCounter::TextContainer() {
    return _richText ? &_richText->Transform() : nullptr;
}

RUNTIME_RECORD_CONVERSIONS(RichTextAnimatedCounter)
ENGINE_COMPONENT_TYPE(RichTextAnimatedCounter)

void RegisterAnimatedCounterComponentTypes() {
    Engine::ComponentTypes::Register<RichTextAnimatedCounter>();
    Engine::SceneCalls::RegisterMethod<RichTextAnimatedCounter>(
        "SetCount", std::function<void(RichTextAnimatedCounter&, float)>(
                        [](RichTextAnimatedCounter& counter, float count) {
                            // A scene call carries only the number, so the other arguments are
                            // fixed here and an animated count is requested.
                            counter.SetCount(count, "", true);
                        }));
}

}  // namespace Ui::Elements
