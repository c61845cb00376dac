#pragma once

// UITweenController keeps the tweens it starts so that it can stop them all at once (completing
// each), also when it is destroyed. FloatingObjectAnimator makes a UI element float over it: an
// endless back-and-forth swing of its Z rotation and bob of its anchored height, each optional,
// both InOutSine on game time (so they pause with the game). Each motion starts at a phase that
// is random, copied from a linked animator (reading that one's phase starts it, so a row of
// linked elements moves in step), or 0. The swing drops any X or Y tilt while floating; stopping
// puts back the start position and rotation and resets the phases. A motion whose duration is 0
// or less is off, since it could only flip every frame.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class UITweenController : public Engine::Behaviour {
public:
    void RegisterTween(const Engine::Tween& tween) { _tweeners.push_back(tween); }

    // Completes and kills every registered tween.
    virtual void StopAnimation();

    Engine::UI::RectTransform* RectTransform() const { return _rectTransform; }

protected:
    void Awake() override;

    void OnDestroy() override { UITweenController::StopAnimation(); }

private:
    std::vector<Engine::Tween> _tweeners;
    Engine::UI::RectTransform* _rectTransform = nullptr;
};

// An amplitude and the seconds of one move.
struct FloatData {
    float _value = 0;
    float _duration = 0;

    float Value() const { return _value; }

    float Duration() const { return _duration; }

    template <class Self = FloatData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_value", &Self::_value),
                          Runtime::Field("_duration", &Self::_duration)};
    }
};

RUNTIME_TYPE_NAME(FloatData, "Game.FloatData");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FloatData);

class FloatingObjectAnimator final : public UITweenController {
public:
    void StartAnimation();
    void StopAnimation() override;

    void ReStartAnimation() {
        StopAnimation();
        StartAnimation();
    }

    void ResetStartTimes() {
        _angleAnimationStartTime = 0;
        _heightAnimationStartTime = 0;
    }

    bool IsPlaying() const { return _isPlaying; }

    // Reading a phase starts the animation first when it is not playing.
    float AngleAnimationStartTime();

    void SetAngleAnimationStartTime(float seconds) { _angleAnimationStartTime = seconds; }

    float HeightAnimationStartTime();

    void SetHeightAnimationStartTime(float seconds) { _heightAnimationStartTime = seconds; }

    void Set(bool animateAngle, FloatData angle, bool animateHeight, FloatData height) {
        _animateAngle = animateAngle;
        _angle = angle;
        _animateHeight = animateHeight;
        _height = height;
    }

    void SetRandomizeStartTime(bool value) { _randomizeStartTime = value; }

    void SetLinkedAnimator(Engine::Ref<FloatingObjectAnimator> linked) {
        _linkedAnimator = std::move(linked);
    }

    template <class Self = FloatingObjectAnimator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animateAngle", &Self::_animateAngle),
                          Field("_angle", &Self::_angle),
                          Field("_animateHeight", &Self::_animateHeight),
                          Field("_height", &Self::_height),
                          Field("_randomizeStartTime", &Self::_randomizeStartTime),
                          Field("_linkedAnimator", &Self::_linkedAnimator)};
    }

protected:
    void Awake() override;

    void Start() override { StartAnimation(); }

private:
    // An endless motion of `data` from `phase` seconds on, each value (0 to the amplitude and
    // back) handed to `apply`.
    Engine::Tween Motion(const FloatData& data, float phase, std::function<void(float)> apply);

    bool SwingOn() const { return _animateAngle && _angle.Duration() > 0; }

    bool BobOn() const { return _animateHeight && _height.Duration() > 0; }

    bool _animateAngle = true;
    FloatData _angle;
    bool _animateHeight = true;
    FloatData _height;
    bool _randomizeStartTime = false;
    Engine::Ref<FloatingObjectAnimator> _linkedAnimator;
    bool _isPlaying = false;
    float _angleAnimationStartTime = 0;
    float _heightAnimationStartTime = 0;
    Engine::Vector2 _startPosition;
    Engine::Quaternion _startRotation = Engine::Quaternion::Identity();
};

RUNTIME_TYPE_NAME(UITweenController, "Game.UITweenController");
RUNTIME_TYPE_NAME(FloatingObjectAnimator, "Game.FloatingObjectAnimator");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FloatingObjectAnimator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FloatingObjectAnimator);

}  // namespace Game
