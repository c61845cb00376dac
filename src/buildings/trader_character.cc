/*
 * Grows or shrinks a character's model by a tween, while its collider and obstacle switch in the
 * same call without waiting for the tween.
 */
#include "buildings/trader_character.h"

#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"

namespace Game {

void SetCharacterShown(const Engine::Ref<Engine::SceneObject>& view,
                       const Engine::Ref<Engine::SphereCollider>& collider,
                       const Engine::Ref<Engine::SceneObject>& obstacle, bool shown) {
    if (view) {
        // Ends the tween of an earlier call first, or both would write the model's scale.
        Engine::Tweens::Kill(view.Get());
        Engine::TransformTweens::Scale(view->Transform(), shown ? 1.0f : 0.0f,
                                       kCharacterWalkSeconds)
            .SetEase(shown ? Engine::Ease::OutCubic : Engine::Ease::InCubic)
            .SetId(view.Get());
    }
    if (collider) {
        collider->SetEnabled(shown);
    }
    if (obstacle) {
        obstacle->SetActive(shown);
    }
}

}  // namespace Game
