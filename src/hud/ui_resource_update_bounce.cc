/*
 * Ties changes in the player's storage to the scale of the counter. While enabled, the component
 * listens to the current save area; a change that is not excluded refills a hold timer and starts
 * a coroutine if none is running. The coroutine grows the counter, waits the timer out and shrinks
 * it again.
 */
#include "hud/ui_resource_update_bounce.h"

#include <algorithm>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kHoldSeconds = 0.25f;

}  // namespace

void UIResourceUpdateBounce::OnEnable() {
    _bounceRoutine = {};
    // Without a save area nothing is subscribed, and the next enable tries again.
    if (const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        _updates = save->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId),
                                                  this, &UIResourceUpdateBounce::OnResourceUpdated);
    }
}

void UIResourceUpdateBounce::OnDisable() {
    _updates.clear();
    // The routine stops with the component; its tween would leave the counter enlarged.
    Engine::Tweens::KillTarget(&Transform());
    // Follows the kill, since a live tween would write its own scale over this one.
    Transform().SetLocalScale({1, 1, 1});
    _bounceRoutine = {};
}

void UIResourceUpdateBounce::OnResourceUpdated(ResourceType type, int, int, const std::string&) {
    if (std::find(_excludeTypes.begin(), _excludeTypes.end(), type) == _excludeTypes.end()) {
        Bounce();
    }
}

void UIResourceUpdateBounce::Bounce() {
    // Refilled, not added to: a change with 0.1 s left puts the timer back to 0.25 s.
    _bounceRoutineTimer = kHoldSeconds;
    if (!_bounceRoutine.IsRunning() && IsActiveAndEnabled()) {
        _bounceRoutine = StartRoutine(BounceRoutine());
    }
}

Engine::Routine UIResourceUpdateBounce::BounceRoutine() {
    Engine::Tween grow = Engine::TransformTweens::Scale(Transform(), kPulseScale, kPulseSeconds)
                             .SetEase(Engine::Ease::OutQuint);
    co_yield Engine::WaitWhile{[grow] {
        return grow.IsActive();
    }};
    // The timer starts to run down only after the growth, so a lone change takes about 0.3 + 0.25
    // + 0.3 = 0.85 s.
    while (_bounceRoutineTimer > 0) {
        _bounceRoutineTimer -= Engine::Time::UnscaledDeltaTime();
        co_yield nullptr;
    }
    Engine::Tween shrink = Engine::TransformTweens::Scale(Transform(), 1.0f, kPulseSeconds)
                               .SetEase(Engine::Ease::InQuint);
    co_yield Engine::WaitWhile{[shrink] {
        return shrink.IsActive();
    }};
}

RUNTIME_RECORD_CONVERSIONS(UIResourceUpdateBounce)
ENGINE_COMPONENT_TYPE(UIResourceUpdateBounce)

}  // namespace Game
