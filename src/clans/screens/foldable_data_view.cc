/*
 * Runs the vertical scale tweens for the row templates, with the owner's address as the tween id,
 * so that a later start or stop finds the fold already running.
 */
#include "clans/screens/foldable_data_view.h"

#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Clans::FoldDetail {

void StopFolds(const void* owner) {
    Engine::Tweens::Kill(Engine::TweenId(owner));
}

float StartFold(Engine::Transform& transform, const void* owner, float from, float to,
                const FoldAnimationSettings& settings, float delay, std::function<void()> onDone) {
    // A fold the other way still under way would undo this one.
    StopFolds(owner);
    Engine::Vector3 scale = transform.LocalScale();
    scale.y = from;
    transform.SetLocalScale(scale);
    auto tween = Engine::TransformTweens::ScaleY(transform, to, settings._time)
                     .SetEase(settings._easing)
                     .SetDelay(delay)
                     .SetId(Engine::TweenId(owner))
                     .SetTimeMode(Engine::TimeMode::Unscaled);
    if (onDone) {
        tween.OnComplete(std::move(onDone));
    }
    // The delay is not counted: a delay of 0.2 with a time of 0.3 answers 0.3, though the fold
    // ends after 0.5 seconds.
    return settings._time;
}

}  // namespace Game::Clans::FoldDetail
