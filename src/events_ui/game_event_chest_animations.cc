/*
 * Drives the chest with two animators and moves its effect onto the UI. FlyIn starts the movement
 * animator and subscribes to the invoker on the same object; the clip's event then reaches
 * OnFlyInEnded, which switches from the movement animator to the idle one. The subscription in
 * _flyInEnd doubles as the mark that a fly-in is still under way.
 */
#include "events_ui/game_event_chest_animations.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "world/object_layer.h"

namespace Game {

bool GameEventChestAnimationEventInvoker::ReceiveAnimationEvent(std::string_view function) {
    if (function != "InvokeEvent") {
        return false;
    }
    InvokeEvent();
    return true;
}

void GameEventChestAnimationsController::FlyIn() {
    if (!_movementAnimator) {
        return;
    }
    _movementAnimator->SetEnabled(true);
    _movementAnimator->SetTrigger(kFlyInTrigger);
    if (_flyInEnd.IsValid()) {
        return;
    }
    const auto invoker =
        _movementAnimator->SceneObject()->GetComponent<GameEventChestAnimationEventInvoker>();
    if (invoker) {
        _flyInEnd = invoker->AnimationEventInvoked.Subscribe([this] { OnFlyInEnded(); });
    }
}

void GameEventChestAnimationsController::OnFlyInEnded() {
    // Dropping the subscription lets the next FlyIn subscribe afresh.
    _flyInEnd.Reset();
    if (_movementAnimator) {
        _movementAnimator->SetEnabled(false);
    }
    if (_idleAnimator) {
        _idleAnimator->SetEnabled(true);
    }
}

void GameEventChestAnimationsController::FlyOut() {
    if (_movementAnimator) {
        // The end of the fly-in disabled this animator, so it is enabled again before the trigger.
        _movementAnimator->SetEnabled(true);
        _movementAnimator->SetTrigger(kFlyOutTrigger);
    }
}

void GameEventChestAnimationsController::OnDestroy() {
    _flyInEnd.Reset();
    Behaviour::OnDestroy();
}

void GameEventChestVfxController::MoveTo(Engine::Transform* root, const Engine::Vector3& offset) {
    if (!_vfx || root == nullptr) {
        return;
    }
    Engine::Transform& vfx = _vfx->Transform();
    // Reparenting comes first, so the offset is subtracted in the root's local space: a local
    // position of (5, 3, 40) less (1, 1, 0) ends at (4, 2, 0).
    vfx.SetParent(root, true);
    Engine::Vector3 position = vfx.LocalPosition();
    position -= offset;
    position.z = 0;
    vfx.SetLocalPosition(position);
    Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(_vfx.Get(), ObjectLayer::UI());
}

RUNTIME_RECORD_CONVERSIONS(GameEventChestAnimationsController)
ENGINE_COMPONENT_TYPE(GameEventChestAnimationsController)
RUNTIME_RECORD_CONVERSIONS(GameEventChestVfxController)
ENGINE_COMPONENT_TYPE(GameEventChestVfxController)

}  // namespace Game
