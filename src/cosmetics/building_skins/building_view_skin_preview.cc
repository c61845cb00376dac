/*
 * Hides the start of a preview animation behind a black camera picture, then fades the picture in.
 * Prepare does all the work in one call and leaves a delayed sequence behind, which uses this
 * component as its id so that a repeat call or destruction can stop it.
 */
#include "cosmetics/building_skins/building_view_skin_preview.h"

#include "cosmetics/building_skins/black_out_camera_post_process.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void BuildingViewSkinPreview::Prepare(const Engine::Ref<Engine::Camera>& camera) {
    if (!camera) {
        return;
    }
    if (_darkObject) {
        _darkObject->SetActive(true);
    }
    Engine::Ref<BlackOutCameraPostProcess> blackOut =
        camera->SceneObject()->GetComponent<BlackOutCameraPostProcess>();
    // Reused when present, so repeated previews on one camera do not stack effects.
    if (!blackOut) {
        blackOut = camera->SceneObject()->AddComponent<BlackOutCameraPostProcess>();
    }
    blackOut->Fade(true, -1);
    for (const Engine::Ref<Engine::Animator>& animator : _animators) {
        if (!animator) {
            continue;
        }
        animator->SetEnabled(true);
        // An animator without the named layer is still enabled but keeps its weights.
        if (const int layer = animator->GetLayerIndex(_layerName); layer >= 0) {
            animator->SetLayerWeight(layer, 1);
        }
    }
    // Without this, a second call 1 s after the first would fade in after only 0.5 s.
    Engine::Tweens::Kill(this);
    Engine::Tweens::Sequence()
        .AppendInterval(kBlackSeconds)
        .AppendCallback([blackOut] {
            // The camera may be destroyed during the wait, taking the effect with it.
            if (blackOut) {
                blackOut->Fade(false, kFadeSeconds);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetLink(Engine::Ref<Engine::Object>(SceneObject()))
        .SetId(this);
}

void BuildingViewSkinPreview::OnDestroy() {
    Engine::Tweens::Kill(this);
}

RUNTIME_RECORD_CONVERSIONS(BuildingViewSkinPreview)
ENGINE_COMPONENT_TYPE(BuildingViewSkinPreview)

}  // namespace Game
