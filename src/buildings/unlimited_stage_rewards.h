#pragma once

// What stands around a repeatable order stall:
// - UnlimitedStageUnlockableReward, the stage action that pays a completed order: the stage's
//   reward drops as pickups that jump from the stall to the hero one after another (0.01 s
//   apart), the running live event's premium multiplier and pass points apply when it is the
//   action's event, and the completion is reported with the order that was filled.
// - UnlimiteReceiverAnimationAction, a stage action that sets an animator trigger, at most once
//   per `_animationDelay` seconds of game time.
// - UnlimitedReceiverUnlocker, the event character standing at a stall: the orders shop shows
//   it (with the receiver) while a visitor is served, and the stall's order card at the
//   visitor's position.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/view_triggers.h"
#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/multy_stage_building_actions.h"
#include "production/resource_behaviour_type.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"

namespace Game {

struct OrderStallEvent;

class UnlimitedStageUnlockableReward final : public MultyStageBuildingAction {
public:
    static constexpr float kJumpStagger = 0.01f;

    struct Settings {
        std::string gameEvent;
        bool usePremiumStages = false;
        int premiumLevelRequired = 1;
        bool multiplyAllRewards = false;
        std::vector<ResourceType> ignoredByMultiplier;
    };

    void SetOwner(Engine::Ref<UnlimitedStageUnlockableByResource> owner) {
        _owner = std::move(owner);
    }

    void SetSettings(Settings settings);

    void SetDropPoint(bool useDropPoint, Engine::Ref<Engine::SceneObject> point) {
        _useDropPoint = useDropPoint;
        _customRewardPoint = std::move(point);
    }

    void StageCompleted(int stage) override;

    // The amount of one reward entry once the event's rules are applied (`event` is the running
    // event when it is the action's own): the premium multiplier in single precision, rounded
    // halves to even.
    [[nodiscard]] int RewardAmount(ResourceType type, int amount,
                                   const OrderStallEvent* event) const;

    template <class Self = UnlimitedStageUnlockableReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_owner", &Self::_owner),
            Field("_gameEvent", &Self::_gameEvent),
            Field("_rewardPlacement", &Self::_rewardPlacement),
            Field("_useDropPoint", &Self::_useDropPoint),
            Field("_customRewardPoint", &Self::_customRewardPoint),
            Field("_resourceSpawnPoint", &Self::_resourceSpawnPoint),
            Field("_dropBehaviorType", &Self::_dropBehaviorType),
            Field("_isUsePremiumStages", &Self::_isUsePremiumStages),
            Field("_premiumLevelRequieredForMultilier", &Self::_premiumLevelRequieredForMultilier),
            Field("_multiplyAllRewards", &Self::_multiplyAllRewards),
            Field("_resourcesIgnoredByMultiplier", &Self::_resourcesIgnoredByMultiplier),
            Field("_jumpEase", &Self::_jumpEase),
            Field("_prizeJumpDuration", &Self::_prizeJumpDuration),
            Field("_prizeJumpPower", &Self::_prizeJumpPower)};
    }

protected:
    // Pending jumps land at once.
    void OnDisable() override;

private:
    Engine::Vector3 TargetPosition() const;
    void Jump(Engine::Ref<Engine::SceneObject> prize, float delay);

    Engine::Ref<UnlimitedStageUnlockableByResource> _owner;
    std::string _gameEvent;
    std::string _rewardPlacement = "ChinaNewYearPanda";
    bool _useDropPoint = false;
    Engine::Ref<Engine::SceneObject> _customRewardPoint;
    Engine::Ref<Engine::SceneObject> _resourceSpawnPoint;
    ResourceBehaviourType _dropBehaviorType = ResourceBehaviourType::DontWasteAvailablePlace;
    bool _isUsePremiumStages = false;
    int _premiumLevelRequieredForMultilier = 1;
    bool _multiplyAllRewards = false;
    std::vector<ResourceType> _resourcesIgnoredByMultiplier;
    Engine::Ease _jumpEase = Engine::Ease::InOutQuart;
    float _prizeJumpDuration = 0.85f;
    float _prizeJumpPower = 5;
    float _delay = 0;
};

class UnlimiteReceiverAnimationAction final : public MultyStageBuildingAction {
public:
    void Set(Engine::Ref<Engine::Animator> animator, std::string trigger, float animationDelay) {
        _animator = std::move(animator);
        _trigger = std::move(trigger);
        _animationDelay = animationDelay;
    }

    void StageCompleted(int stage) override;

    template <class Self = UnlimiteReceiverAnimationAction>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator), Field("_trigger", &Self::_trigger),
                          Field("_animationDelay", &Self::_animationDelay)};
    }

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _trigger;
    float _animationDelay = 0;
    double _nextTimeCanPlay = 0;
};

// One of an event character's two idles ("IdleId" 0 or 1), drawn at random, started.
void PlayEventCharacterIdle(Engine::Animator& animator);

class UnlimitedReceiverUnlocker final : public Engine::Behaviour {
public:
    struct Parts {
        std::string characterId;
        Engine::Ref<Engine::SceneObject> resourceReceiverRoot;
        Engine::Ref<Engine::Animator> characterAnimator;
        Engine::Ref<Engine::SceneObject> characterTransform;
        Engine::Ref<Engine::SceneObject> characterRoot;
        Engine::Ref<UnlimitedStagesResourceReceiver> unlimitedReceiver;
        Engine::Ref<UnlimitedStageUnlockableByResource> unlocableByResource;
        Engine::Ref<ObjectViewTrigger> objectViewTrigger;
    };

    void SetParts(Parts parts);

    const Engine::Ref<UnlimitedStagesResourceReceiver>& UnlimitedReceiver() const {
        return _unlimitedReceiver;
    }

    const Engine::Ref<UnlimitedStageUnlockableByResource>& UnlocableByResource() const {
        return _unlocableByResource;
    }

    const std::string& CharacterId() const { return _characterId; }

    // Shows or hides the receiver root with the character; shown, the character stands at its
    // place in one of its two idles, drawn at random.
    void SetCharacterActive(bool isActive);

    // The stall's order card, placed for a visitor at `position`.
    void TryActivateReceiver(const Engine::Vector3& position);

    // Marks the event character unlocked in the save (once).
    void TryUnlockCharacter();

    template <class Self = UnlimitedReceiverUnlocker>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_characterId", &Self::_characterId),
                          Field("_resourceReceiverRoot", &Self::_resourceReceiverRoot),
                          Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_characterTransform", &Self::_characterTransform),
                          Field("_characterRoot", &Self::_characterRoot),
                          Field("_unlimitedReceiver", &Self::_unlimitedReceiver),
                          Field("_unlocableByResource", &Self::_unlocableByResource),
                          Field("_objectViewTrigger", &Self::_objectViewTrigger)};
    }

protected:
    void OnEnable() override;

private:
    std::string _characterId;
    Engine::Ref<Engine::SceneObject> _resourceReceiverRoot;
    Engine::Ref<Engine::Animator> _characterAnimator;
    Engine::Ref<Engine::SceneObject> _characterTransform;
    Engine::Ref<Engine::SceneObject> _characterRoot;
    Engine::Ref<UnlimitedStagesResourceReceiver> _unlimitedReceiver;
    Engine::Ref<UnlimitedStageUnlockableByResource> _unlocableByResource;
    Engine::Ref<ObjectViewTrigger> _objectViewTrigger;
};

RUNTIME_TYPE_NAME(UnlimitedStageUnlockableReward, "Game.UnlimitedStageUnlockableReward")
RUNTIME_TYPE_NAME(UnlimiteReceiverAnimationAction, "Game.UnlimiteReceiverAnimationAction")
RUNTIME_TYPE_NAME(UnlimitedReceiverUnlocker, "Game.UnlimitedReceiverUnlocker")

// The conversions of these components' fields compile once, in unlimited_stage_rewards.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedStageUnlockableReward);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimiteReceiverAnimationAction);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedReceiverUnlocker);

}  // namespace Game
