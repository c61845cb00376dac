/*
 * Pays out a stall's completed orders, plays a rate-limited animation and presents the event
 * character. On a completed stage the reward action reads the receiver's reward, adjusts each
 * amount for the running event, drops a pickup and sends it off on a tweened jump. It then reports
 * the amounts and updates the owner's order counter last. The jumps carry the action as their id,
 * so disabling it reaches all of them.
 */
#include "buildings/unlimited_stage_rewards.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "buildings/buildings_component_types.h"
#include "buildings/order_stall_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "production/production_services.h"
#include "production/resource_pickups.h"
#include "save/current_save.h"
#include "save/live_features_area.h"

namespace Game {

namespace {

// Sets every collider found to the same state; what each was before is not remembered.
void SetCollidersEnabled(Engine::SceneObject& object, bool enabled) {
    for (const auto& collider : object.GetComponentsInChildren<Engine::Collider>(true)) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

void UnlimitedStageUnlockableReward::SetSettings(Settings settings) {
    _gameEvent = std::move(settings.gameEvent);
    _isUsePremiumStages = settings.usePremiumStages;
    _premiumLevelRequieredForMultilier = settings.premiumLevelRequired;
    _multiplyAllRewards = settings.multiplyAllRewards;
    _resourcesIgnoredByMultiplier = std::move(settings.ignoredByMultiplier);
}

int UnlimitedStageUnlockableReward::RewardAmount(ResourceType type, int amount,
                                                 const OrderStallEvent* event) const {
    // The amount stays as it is without a matching event or an event name, and for types other
    // than the pass points resource unless all rewards are multiplied.
    if (event == nullptr || _gameEvent.empty()
        || !(_multiplyAllRewards || type == event->passPointsResource)) {
        return amount;
    }
    // The level counts only when premium stages are in use; otherwise this condition holds by
    // itself.
    const bool premiumHolds =
        !_isUsePremiumStages || event->premiumLevel >= _premiumLevelRequieredForMultilier;
    const bool ignored =
        std::find(_resourcesIgnoredByMultiplier.begin(), _resourcesIgnoredByMultiplier.end(), type)
        != _resourcesIgnoredByMultiplier.end();
    if (!event->IsPremiumBought() || ignored || !premiumHolds) {
        return amount;
    }
    // A multiplier of 1.5 turns 3 into 4 (from 4.5) and 5 into 8 (from 7.5).
    const float multiplied =
        std::nearbyint(event->premiumXpMultiplier * static_cast<float>(amount));
    // As a float the limit becomes 2147483648, so anything at or above it is capped before the
    // cast, which would be undefined for a value an int can't hold.
    return multiplied >= 2147483647.0f ? 2147483647 : static_cast<int>(multiplied);
}

void UnlimitedStageUnlockableReward::StageCompleted(int) {
    // The fallback is stored, so later stages drop from this object too.
    if (!_resourceSpawnPoint) {
        _resourceSpawnPoint = SceneObject();
    }
    _delay = 0;
    if (!_owner || !_owner->Receiver()) {
        return;
    }
    UnlimitedStagesResourceReceiver& receiver = *_owner->Receiver();
    const Rewards* reward = receiver.GetReward();
    if (reward == nullptr) {
        return;
    }
    OrderStallServices& services = OrderStallServices::Current();
    const std::optional<OrderStallEvent> running = services.ActiveEvent();
    // Points into `running`, which must outlive it. Null when no event runs or another one does,
    // and then amounts are paid unmultiplied.
    const OrderStallEvent* event = running && running->id == _gameEvent ? &*running : nullptr;
    std::vector<ResourceSet> paid;
    for (const ResourceIntPair& entry : reward->Resources()) {
        const int amount = RewardAmount(entry.Type(), entry.Value(), event);
        // Pass points are credited with the adjusted amount, and the pickup is still dropped
        // below.
        if (event != nullptr && !_gameEvent.empty() && event->passPointsFromOrders
            && entry.Type() == event->passPointsResource) {
            services.AddActiveEventPassPoints(amount);
        }
        paid.push_back(ResourceSet::Create(entry.Type(), amount));
        Engine::Ref<IResource> pickup = ResourcePickups::Current().CreateDrop(
            entry.Type(), _resourceSpawnPoint->Transform().Position(), amount, _dropBehaviorType,
            _rewardPlacement);
        if (pickup) {
            Jump(pickup->SceneObject(), _delay);
        }
        // Advances even when no pickup was made, so with three entries the third always waits 0.02
        // s.
        _delay += kJumpStagger;
    }
    // -1 without a running event or bought premium, otherwise 1 for a premium level above 0 and 0
    // for the rest. It looks at whichever event runs, not just this action's.
    const int premium =
        running && running->IsPremiumBought() ? (running->premiumLevel > 0 ? 1 : 0) : -1;
    ProductionServices::Current().TrackGameEventCharacterCompleteOrder(
        receiver.Id(), receiver.CompletedOrder(), paid, premium);
    // The stall has decided on its next order already, so a limit of N admits N + 1 orders.
    _owner->UpdateOrdersCounter();
}

Engine::Vector3 UnlimitedStageUnlockableReward::TargetPosition() const {
    if (_useDropPoint) {
        return _customRewardPoint ? _customRewardPoint->Transform().Position()
                                  : Transform().Position();
    }
    // Aims at the player, or at this object when no player position is known.
    return ProductionServices::Current().PlayerPosition().value_or(Transform().Position());
}

void UnlimitedStageUnlockableReward::Jump(Engine::Ref<Engine::SceneObject> prize, float delay) {
    // The prize cannot be taken in the air: its colliders wait for the landing.
    SetCollidersEnabled(*prize, false);

    struct Flight {
        Engine::Vector3 from;
        Engine::Vector3 to;
        float progress = 0;
    };

    // Shared by the tween's callbacks, which run long after this function has returned.
    auto flight = std::make_shared<Flight>();
    const Engine::Ref<UnlimitedStageUnlockableReward> self =
        Engine::Ref<UnlimitedStageUnlockableReward>::From(this);
    const float power = _prizeJumpPower;
    Engine::Tweens::To(
        prize, [flight] { return flight->progress; },
        [flight, prize, power](float progress) {
            flight->progress = progress;
            Engine::Vector3 at = flight->from + (flight->to - flight->from) * progress;
            // The arc adds nothing at either end and the full power halfway: at progress 0.5 the
            // factor 4 * 0.5 * 0.5 is 1, so a power of 5 lifts the prize 5 above the straight
            // line.
            at.y += power * 4 * progress * (1 - progress);
            prize->Transform().SetPosition(at);
        },
        1.0f, _prizeJumpDuration)
        .SetDelay(delay)
        .SetEase(_jumpEase)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnStart([flight, prize, self] {
            // Both ends are fixed when the jump starts, not when it is queued, so the target is
            // the player's position at that moment. Later movement is not followed.
            flight->from = prize->Transform().Position();
            flight->to = self ? self->TargetPosition() : flight->from;
        })
        .OnComplete([prize] {
            if (prize) {
                SetCollidersEnabled(*prize, true);
            }
        });
}

void UnlimitedStageUnlockableReward::OnDisable() {
    // Passing true completes the jumps instead of dropping them. A plain kill would skip
    // OnComplete and leave the prizes with their colliders off.
    Engine::Tweens::Kill(this, true);
}

void UnlimiteReceiverAnimationAction::StageCompleted(int) {
    const double now = Engine::Time::TimeSinceStart();
    if (!_animator || _trigger.empty() || now < _nextTimeCanPlay) {
        return;
    }
    _animator->SetTrigger(_trigger);
    // Set only when the trigger fires, so ignored calls don't extend the wait. With a delay of 3,
    // a play at 10 blocks calls until 13.
    _nextTimeCanPlay = now + _animationDelay;
}

void UnlimitedReceiverUnlocker::SetParts(Parts parts) {
    _characterId = std::move(parts.characterId);
    _resourceReceiverRoot = std::move(parts.resourceReceiverRoot);
    _characterAnimator = std::move(parts.characterAnimator);
    _characterTransform = std::move(parts.characterTransform);
    _characterRoot = std::move(parts.characterRoot);
    _unlimitedReceiver = std::move(parts.unlimitedReceiver);
    _unlocableByResource = std::move(parts.unlocableByResource);
    _objectViewTrigger = std::move(parts.objectViewTrigger);
}

void UnlimitedReceiverUnlocker::OnEnable() {
    if (_objectViewTrigger) {
        _objectViewTrigger->Init();
    }
}

void UnlimitedReceiverUnlocker::SetCharacterActive(bool isActive) {
    if (_resourceReceiverRoot) {
        _resourceReceiverRoot->SetActive(isActive);
    }
    // Hiding ends here: the character keeps its parent and pose, which are set again at the next
    // showing.
    if (!isActive) {
        return;
    }
    if (_characterTransform && _characterRoot) {
        Engine::Transform& character = _characterTransform->Transform();
        // Parent first, then the local pose, since zero position and identity rotation are
        // relative to the new parent.
        character.SetParent(&_characterRoot->Transform(), false);
        character.SetLocalPosition(Engine::Vector3::Zero());
        character.SetLocalRotation(Engine::Quaternion::Identity());
    }
    if (_characterAnimator) {
        PlayEventCharacterIdle(*_characterAnimator);
    }
}

void PlayEventCharacterIdle(Engine::Animator& animator) {
    // The idle's number is set before the trigger, so it is in place when the animator reacts. The
    // range's upper bound is excluded.
    animator.SetInteger(Engine::Animator::StringToHash("IdleId"), Engine::Random::Range(0, 2));
    animator.SetTrigger("Idle");
}

void UnlimitedReceiverUnlocker::TryActivateReceiver(const Engine::Vector3& position) {
    if (_objectViewTrigger) {
        _objectViewTrigger->ShowCanvas(position);
    }
}

void UnlimitedReceiverUnlocker::TryUnlockCharacter() {
    // A stall with no character id has nothing to record in the save.
    if (!_characterId.empty()) {
        CurrentSaveArea<LiveFeaturesArea>()->UnlockGameEventCharacter(_characterId);
    }
}

RUNTIME_RECORD_CONVERSIONS(UnlimitedStageUnlockableReward)
RUNTIME_RECORD_CONVERSIONS(UnlimiteReceiverAnimationAction)
RUNTIME_RECORD_CONVERSIONS(UnlimitedReceiverUnlocker)

void RegisterUnlimitedStageRewardsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UnlimitedStageUnlockableReward>();
    ComponentTypes::Register<UnlimiteReceiverAnimationAction>();
    ComponentTypes::Register<UnlimitedReceiverUnlocker>();
}

}  // namespace Game
