#pragma once

// The collecting component of every character that gathers resources (the hero, also in the
// boat, the princess, the keeper, workers). It does two jobs:
// - it takes the pickups that its pick-up zones hand it and credits them to its storage, each
//   in a routine of its own, as soon as the pickup is ready;
// - it works the emitters whose zones it stands in: a hit routine strikes them at the
//   collector's interval with its damage and plays the character's action.
//
// Damage per hit: the boost's value when it sets one, else worker multiplier x damage per level
// x the tool's power clamped to [0, 1] x its level (at least 1). The power is also the yield per
// hit, so a power of 0 means "no tool".

#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource.h"
#include "production/resource_collector_boost.h"
#include "production/resource_holder.h"
#include "settings/player_character_types.h"
#include "settings/upgrade_type.h"
#include "world/behaviour_trigger.h"

namespace Game {

class BaseResourceEmitter;
class CharacterAnimator;
class CharacterToolController;
class LimitedResourceReceiverBase;
class ResourceStorage;

class ResourceCollector : public BehaviourTriggerTarget<IBaseResource>, public IResourceHolder {
public:
    ResourceCollector();

    Runtime::Event<float> OnPowerChanged;
    // Raised at the first hit after each BeginCollect.
    Runtime::Event<> OnCollectingStarted;
    Runtime::Event<> CollectActionStarted;
    Runtime::Event<> CollectActionCompleted;
    Runtime::Event<> EnterTheBoat;

    const std::string& Id() const { return _id; }

    void SetId(std::string id) { _id = std::move(id); }

    const Engine::Ref<ResourceStorage>& GetResourceStorage() const { return _resourceStorage; }

    void SetResourceStorage(Engine::Ref<ResourceStorage> storage) {
        _resourceStorage = std::move(storage);
    }

    const Engine::Ref<CharacterAnimator>& Animator() const { return _animator; }

    void SetAnimator(Engine::Ref<CharacterAnimator> animator) { _animator = std::move(animator); }

    const Engine::Ref<CharacterToolController>& ToolController() const { return _toolController; }

    void SetToolController(Engine::Ref<CharacterToolController> tools);

    void SetBoost(Engine::Ref<BaseResourceCollectorBoost> boost) { _boost = std::move(boost); }

    // Only these types are picked up and only emitters of them worked; empty for all.
    void SetResourceMask(std::vector<ResourceType> mask) { _resourceMask = std::move(mask); }

    // Pickups are then taken only when forced (ForceCollectResource).
    void SetNotWasteResources(bool value) { _notWasteResources = value; }

    void SetHideCollectCounter(bool value) { _hideCollectCounter = value; }

    // The hero's collector ids: "Player" and "BoatPlayer".
    bool IsPlayer() const;

    // Collectors without a resource mask may receive offers.
    bool CanReceiveOffer() const { return _resourceMask.empty(); }

    float MaxCollectorDistance() const;
    float MinCollectorDistance() const;
    float GoldenResourceChance() const;

    // Seconds standing still; standing on place once that is above 0.1 s.
    float StandTime() const { return _standTime; }

    bool StandingOnPlace() const { return _standTime > 0.1f; }

    // 0.01 for the hero while a fishing-rod boost is active, else 1.
    float FishingTimeMultiply() const;

    // The tool value of `upgradeType`, 0 without one; 1 for UpgradeType::None (no tool needed).
    int GetPower(UpgradeType upgradeType) const;

    // The worker power multiplier.
    float GetPower() const { return _workerPowerMultiplier; }

    bool TryGetPowerLevel(UpgradeType upgradeType, int& level) const;

    float GetDamage(UpgradeType upgradeType) const;

    // Some active emitter is ready and available to this collector.
    bool IsCollecting() const;

    bool IsEmitterAvailable(BaseResourceEmitter& emitter) const;

    // The tool's time for the action; 0 without a tool controller.
    float GetActionTime(CharacterAction action) const;

    ResourceStorage& GetTargetResourceStorage(ResourceType type) const;

    // No receiver held, the same one held, or the held one is full.
    bool IsAvailable(const LimitedResourceReceiverBase& receiver) const;

    void Lock(LimitedResourceReceiverBase& receiver);
    void Unlock(LimitedResourceReceiverBase& receiver);

    void SetPower(UpgradeType upgradeType, int value) { _power[upgradeType] = value; }

    void SetPowerLevel(UpgradeType upgradeType, int level) { _powerLevel[upgradeType] = level; }

    // The worker power multiplier; raises OnPowerChanged.
    void SetPowerMultiplier(float value);

    void SetAdditionalCollectorDistance(float value) { _additionalCollectorDistance = value; }

    bool ReadyToCollect() const { return _readyToCollect; }

    void SetReadyToCollect(bool value) { _readyToCollect = value; }

    // Stores the interval, writes "CollectInterval" = 1 / seconds to the animator (a
    // non-positive interval leaves the animator as it is) and slows the axe, pickaxe and pipe
    // wrench swings to (seconds + 0.1) / 1.1 (a negative interval leaves them).
    void SetInterval(float seconds);

    void RestoreInterval() { SetInterval(_interval); }

    float Interval() const { return _interval; }

    // The emitter's zone took the collector in / let it go; the hit routine starts when none runs.
    void BeginCollect(BaseResourceEmitter& emitter);
    void EndCollect(BaseResourceEmitter& emitter);

    // Queues the pickup when `ignoreRules`, or for a collector that takes only forced pickups.
    void ForceCollectResource(IBaseResource& pickup, bool ignoreRules);

    void DoCollectAction(CharacterAction action);

    // Selects the tool of the action (None puts tools away); nothing without a tool controller.
    void SelectTool(CharacterAction action);

    // Plays the action in a loop, calling `onAction` after each, until StopAnimation.
    void StartAnimation(CharacterAction action, std::function<void()> onAction);
    void StopAnimation();

    void OnEnterToBoat();
    void OnExitFromBoat(const Engine::Vector3& position);

    Engine::Transform& GetPose(ResourceType type) override;

    bool IsValidTarget(IBaseResource& pickup) override;
    void OnBeginInteraction(IBaseResource& pickup) override;
    void OnEndInteraction(IBaseResource& pickup) override;

    template <class Self = ResourceCollector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                          Field("_interval", &Self::_interval),
                          Field("_id", &Self::_id),
                          Field("_animator", &Self::_animator),
                          Field("_toolController", &Self::_toolController),
                          Field("_resourceMask", &Self::_resourceMask),
                          Field("_notWasteResources", &Self::_notWasteResources),
                          Field("_powerMultiplier", &Self::_powerMultiplier),
                          Field("_maxStandingDistance", &Self::_maxStandingDistance),
                          Field("_hideCollectCounter", &Self::_hideCollectCounter),
                          Field("_boost", &Self::_boost)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct QueuedPickup {
        Engine::Ref<IBaseResource> pickup;
        Engine::RoutineHandle routine;
    };

    bool InResourceMask(ResourceType type) const;
    void AddResourceToCollect(IBaseResource& pickup);
    void RemoveResourceToCollect(IBaseResource& pickup);
    // Takes the pickup off the queue; `stopRoutine` is false inside the pickup's own routine.
    void ForgetPickup(IBaseResource& pickup, bool stopRoutine);
    std::vector<QueuedPickup>::iterator FindQueued(const IBaseResource& pickup);
    Engine::Routine CollectResource(Engine::Ref<IBaseResource> pickup);
    Engine::Routine CollectResourceEmitterRoutine();
    // The one-active available emitter the collector faces most; none when there is none.
    BaseResourceEmitter* NearestEmitter() const;
    void CollectEmitter(CharacterAction& action, float& interval, BaseResourceEmitter& emitter);
    // Heats the selected tool after a hit on an emitter levels above the collector's tool.
    void HeatTool(const BaseResourceEmitter& emitter, float interval);
    void SetSwingTimes(float interval);
    Engine::Routine ActionAnimationRoutine(CharacterAction action, std::function<void()> onAction);

    Engine::Ref<ResourceStorage> _resourceStorage;
    float _interval = 1;
    // The player's storage mask (set by the constructor) unless the scene gives another.
    std::string _id;
    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<CharacterToolController> _toolController;
    std::vector<ResourceType> _resourceMask;
    bool _notWasteResources = false;
    float _powerMultiplier = 25;
    float _maxStandingDistance = 0.001f;
    bool _hideCollectCounter = false;
    Engine::Ref<BaseResourceCollectorBoost> _boost;

    std::unordered_map<UpgradeType, int> _power;
    std::unordered_map<UpgradeType, int> _powerLevel;
    float _workerPowerMultiplier = 1;
    float _additionalCollectorDistance = 0;
    float _standTime = 0;
    Engine::Vector3 _previousPosition;
    bool _isArena = false;
    bool _readyToCollect = true;
    std::vector<Engine::Ref<BaseResourceEmitter>> _activeEmitters;
    Engine::RoutineHandle _collectResourceEmitterRoutine;
    Engine::RoutineHandle _stopCollectAnimation;
    std::vector<QueuedPickup> _resourcesToCollect;
    Engine::Ref<LimitedResourceReceiverBase> _currentLimitedResourceReceiver;
    // Armed by BeginCollect, raised and cleared at the next hit.
    bool _onCollectingStarted = false;
};

RUNTIME_TYPE_NAME(ResourceCollector, "Game.ResourceCollector");

// The conversions of ResourceCollector's fields compile once, in resource_collector.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceCollector);

}  // namespace Game
