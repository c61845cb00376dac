/*
 * Animates a set of dots for as long as their component is enabled. Show and Hide only switch the
 * object; OnEnable and OnDisable then start and kill the sequences, which share InstanceId() as
 * their id. Awake has to run before Play, which reads one stored position per dot.
 */
#include "ui/screens/loading_dots.h"

#include <cstddef>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork::UI {

namespace {

Engine::EaseFunction CurveEase(const Engine::AnimationCurve& curve) {
    // Captures the curve by value, so the ease does not depend on the caller's curve staying
    // alive.
    return [curve](float t) {
        return curve.Evaluate(t);
    };
}

}  // namespace

void LoadingDots::Show() {
    SceneObject()->SetActive(true);
}

void LoadingDots::Hide() {
    SceneObject()->SetActive(false);
}

void LoadingDots::Awake() {
    _basePositions.clear();
    for (const auto& dot : _dots) {
        _basePositions.push_back(dot->Transform().LocalPosition());
    }
}

void LoadingDots::OnEnable() {
    Play();
}

void LoadingDots::OnDisable() {
    Engine::Tweens::Kill(InstanceId(), true);
}

void LoadingDots::Play() {
    // Resets every dot first, since a killed run may leave one off its place or out of shape.
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        Engine::Transform& dot = _dots[i]->Transform();
        dot.SetLocalPosition(_basePositions[i]);
        dot.SetLocalScale(Engine::Vector3::One());
    }
    const LoadingDotsSettings& settings = *_settings;
    const float duration = settings.Time();
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        Engine::Transform& dot = _dots[i]->Transform();
        const float delay = settings.Delay() * static_cast<float>(i + 1);
        // Later dots start later, by shrinking steps: with Delay 0.1 and Time 0.3 the starts are
        // 0.1/0.4 = 0.25, 0.2/0.5 = 0.4 and 0.3/0.6 = 0.5.
        const float jumpAt = delay / (delay + duration);
        // The move and both scalings start together: a ScaleShift of 0.2 takes the dot to 1.2 wide
        // and 0.8 high. The sequence loops until OnDisable kills it.
        Engine::Tweens::Sequence()
            .AppendInterval(settings.Pause())
            .Insert(jumpAt,
                    Engine::TransformTweens::LocalMoveY(dot, settings.JumpHeight(), duration)
                        .SetEase(CurveEase(settings.JumpCurve())))
            .Insert(jumpAt,
                    Engine::TransformTweens::ScaleX(dot, 1 + settings.ScaleShift(), duration)
                        .SetEase(CurveEase(settings.ScaleCurve())))
            .Insert(jumpAt,
                    Engine::TransformTweens::ScaleY(dot, 1 - settings.ScaleShift(), duration)
                        .SetEase(CurveEase(settings.ScaleCurve())))
            .SetLoops(-1)
            .SetId(InstanceId());
    }
}

}  // namespace Loomwork::UI
