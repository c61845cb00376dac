/*
 * Floats a UI object with endless tweens, a swing about Z and a bob in height, both measured from
 * the pose noted in Awake. The tween controller holds the running tweens and kills them together,
 * while the animator decides when they start and from which phase. Stopping puts the noted pose
 * back.
 */
#include "hud/floating_object_animator.h"

#include <cmath>
#include <functional>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(FloatData)
RUNTIME_RECORD_CONVERSIONS(FloatingObjectAnimator)
ENGINE_COMPONENT_TYPE(FloatingObjectAnimator)

void UITweenController::Awake() {
    _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
}

void UITweenController::StopAnimation() {
    // Moved out first: a completion callback may register a new tween.
    std::vector<Engine::Tween> tweens = std::move(_tweeners);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    _tweeners.clear();
    for (Engine::Tween& tween : tweens) {
        tween.Kill(true);
    }
}

void FloatingObjectAnimator::Awake() {
    UITweenController::Awake();
    if (Engine::UI::RectTransform* rect = RectTransform()) {
        _startPosition = rect->AnchoredPosition();
    }
    _startRotation = Transform().LocalRotation();
}

float FloatingObjectAnimator::AngleAnimationStartTime() {
    // Asking for a start time starts the animation, so a linked animator has settled its phase
    // before handing it over.
    if (!_isPlaying) {
        StartAnimation();
    }
    return _angleAnimationStartTime;
}

float FloatingObjectAnimator::HeightAnimationStartTime() {
    if (!_isPlaying) {
        StartAnimation();
    }
    return _heightAnimationStartTime;
}

void FloatingObjectAnimator::StartAnimation() {
    if (_isPlaying) {
        return;
    }
    // Set before a linked animator is asked. If two are linked to each other, the second finds the
    // first already playing and takes its current value, instead of starting it again without end.
    _isPlaying = true;
    const bool swing = SwingOn();
    const bool bob = BobOn();
    if (_randomizeStartTime) {
        _angleAnimationStartTime = swing ? Engine::Random::Range(0.0f, _angle.Duration()) : 0;
        _heightAnimationStartTime = bob ? Engine::Random::Range(0.0f, _height.Duration()) : 0;
    } else if (_linkedAnimator && _linkedAnimator.Get() != this) {
        _angleAnimationStartTime = swing ? _linkedAnimator->AngleAnimationStartTime() : 0;
        _heightAnimationStartTime = bob ? _linkedAnimator->HeightAnimationStartTime() : 0;
    } else {
        ResetStartTimes();
    }

    if (swing) {
        // fmod keeps the sign, so the angle is brought into 0 to 360: -30 becomes 330 and 390
        // becomes 30.
        float startZ = std::fmod(_startRotation.EulerAngles().z, 360.0f);
        if (startZ < 0) {
            startZ += 360.0f;
        }
        // The angle alone moves, so the swing turns about Z only.
        RegisterTween(Motion(_angle, _angleAnimationStartTime, [this, startZ](float swung) {
            Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, startZ + swung));
        }));
    }
    if (Engine::UI::RectTransform* rect = RectTransform(); bob && rect != nullptr) {
        const float startY = _startPosition.y;
        RegisterTween(Motion(_height, _heightAnimationStartTime, [rect, startY](float risen) {
            // The position is read back on each step and only y is replaced, so changes made to x
            // elsewhere survive.
            Engine::Vector2 position = rect->AnchoredPosition();
            position.y = startY + risen;
            rect->SetAnchoredPosition(position);
        }));
    }
}

Engine::Tween FloatingObjectAnimator::Motion(const FloatData& data, float phase,
                                             std::function<void(float)> apply) {
    // Forth and back for ever from the start, jumped to the phase.
    Engine::Tween tween = Engine::Tweens::To(
                              Engine::Ref<Engine::Object>::From(this), [] { return 0.0f; },
                              std::move(apply), data.Value(), data.Duration())
                              .SetEase(Engine::Ease::InOutSine)
                              .SetLoops(-1, Engine::LoopType::Yoyo);
    // With a value of 10 and a duration of 2, a phase of 0.5 begins at about 1.5, a quarter of the
    // way through the eased rise.
    tween.Goto(phase, true);
    return tween;
}

void FloatingObjectAnimator::StopAnimation() {
    if (!_isPlaying) {
        return;
    }
    _isPlaying = false;
    // The tweens end before the pose is restored, as a later step of theirs would overwrite it.
    UITweenController::StopAnimation();
    ResetStartTimes();
    if (Engine::UI::RectTransform* rect = RectTransform()) {
        rect->SetAnchoredPosition(_startPosition);
    }
    Transform().SetLocalRotation(_startRotation);
}

}  // namespace Game
