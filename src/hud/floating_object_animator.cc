#include "hud/floating_object_animator.h"

#include <cmath>

#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_CONVERSIONS(FloatData)
RUNTIME_RECORD_CONVERSIONS(FloatingObjectAnimator)

void UITweenController::Awake() {
    _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
}

void UITweenController::StopAnimation() {
    // Moved out first: a completion callback may register a new tween.
    std::vector<Engine::Tween> tweens = std::move(_tweeners);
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

    const Engine::Ref<Engine::Object> owner = Engine::Ref<Engine::Object>::From(this);
    if (swing) {
        float startZ = std::fmod(_startRotation.EulerAngles().z, 360.0f);
        if (startZ < 0) {
            startZ += 360.0f;
        }
        // The angle alone is tweened, so the swing turns about Z only.
        Engine::Tween tween =
            Engine::Tweens::To(
                owner, [startZ] { return startZ; },
                [this](float angle) {
                    Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, angle));
                },
                startZ + _angle.Value(), _angle.Duration())
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
        tween.Goto(_angleAnimationStartTime, true);
        RegisterTween(tween);
    }
    Engine::UI::RectTransform* rect = RectTransform();
    if (bob && rect != nullptr) {
        Engine::Tween tween = Engine::Tweens::To(
                                  owner, [rect] { return rect->AnchoredPosition().y; },
                                  [rect](float y) {
                                      Engine::Vector2 position = rect->AnchoredPosition();
                                      position.y = y;
                                      rect->SetAnchoredPosition(position);
                                  },
                                  _startPosition.y + _height.Value(), _height.Duration())
                                  .SetEase(Engine::Ease::InOutSine)
                                  .SetLoops(-1, Engine::LoopType::Yoyo);
        tween.Goto(_heightAnimationStartTime, true);
        RegisterTween(tween);
    }
}

void FloatingObjectAnimator::StopAnimation() {
    if (!_isPlaying) {
        return;
    }
    _isPlaying = false;
    UITweenController::StopAnimation();
    ResetStartTimes();
    if (Engine::UI::RectTransform* rect = RectTransform()) {
        rect->SetAnchoredPosition(_startPosition);
    }
    Transform().SetLocalRotation(_startRotation);
}

}  // namespace Game
