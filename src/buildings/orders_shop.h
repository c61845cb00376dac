#pragma once

// An orders shop: order stalls served by walking visitors. The controller spawns visitors at
// its spawn point (each template once per pass over the templates) and sends each to a free
// stall; the visitor at the counter makes the stall's receiver and event character appear and
// leaves when the order is filled, scared, by one of three magic effects (one turns it into a
// runaway creature). Visitors that find no free stall wander in the crowding zone, at most six,
// until a stall frees up; a full time skip of a stall's cooldown brings a visitor to it at once.
// The visitors neither size nor pay orders; nothing of the shop is saved, and disabling it
// removes every visitor, queue and listener, so that a later enabling starts clean.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/unlimited_stage_rewards.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "player/emoji.h"

namespace Game {

class UnlimitedReceiverShopClient;

// How a served visitor disappears.
enum class MagicEffect : int {
    Mutate = 1,
    Flash = 2,
    Invisibility = 3,
};

RUNTIME_TYPE_NAME(MagicEffect, "Game.MagicEffect");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MagicEffect);

// Whole numbers from `_min` inclusive to `_max` exclusive.
struct MinMaxRange {
    int min = 5;
    int max = 10;

    [[nodiscard]] int Random() const;

    template <class Self = MinMaxRange>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_min", &Self::min), Field("_max", &Self::max)};
    }
};

// One stall of the shop with its queue (first = at the counter).
struct ClientSlot {
    int requiredLockerStage = 3;
    std::vector<Engine::Ref<UnlimitedReceiverUnlocker>> lockers;
    Engine::Ref<UnlimitedReceiverUnlocker> receiver;
    Engine::Ref<Engine::SceneObject> point;
    std::vector<Engine::Ref<Engine::SceneObject>> runAwayPoints;
    std::vector<Engine::Ref<UnlimitedReceiverShopClient>> clients;

    // The stall's cooldown runs.
    bool IsBusy() const;

    // Every locker stall has its stages, and the stall's event character is unlocked.
    bool IsCanBeUsed() const;

    // Where the visitor at queue place `order` stands: the first place, or behind the visitor
    // ahead.
    Engine::SceneObject* GetLastPoint(int order) const;

    template <class Self = ClientSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("RequiredLockerStage", &Self::requiredLockerStage),
                          Field("Lockers", &Self::lockers), Field("Receiver", &Self::receiver),
                          Field("Point", &Self::point),
                          Field("_runAwayPoints", &Self::runAwayPoints)};
    }
};

class UnlimitedReceiverShopClient final : public Engine::Behaviour {
public:
    Runtime::Event<UnlimitedReceiverShopClient&> OnReachedPosition;
    Runtime::Event<UnlimitedReceiverShopClient&> OnReachedTarget;
    Runtime::Event<UnlimitedReceiverShopClient&> OnOrderDone;

    // Raised after every served order.
    static Runtime::Event<>& OnClientOrderDone();

    void SetParts(Engine::Ref<Engine::NavMeshAgent> agent,
                  Engine::Ref<Engine::SceneObject> orderPoint,
                  Engine::Ref<CharacterAnimator> animator, Engine::Ref<Engine::SceneObject> glow) {
        _agent = std::move(agent);
        _orderPoint = std::move(orderPoint);
        _animator = std::move(animator);
        _glowVFX = std::move(glow);
    }

    bool IsReachedPosition() const { return _isReachedPosition; }

    MagicEffect TargetMagicEffect() const { return _targetMagicEffect; }

    const Engine::Ref<Engine::SceneObject>& OrderPoint() const { return _orderPoint; }

    ClientSlot* GetClientSlot() const { return _clientSlot; }

    int OrderNumber() const { return _orderNumber; }

    float Distance() const { return _followDistance; }

    Engine::SceneObject* GetRunAwayPoint() const { return _randomRunAwayPoint.Get(); }

    void SetAction(CharacterAction action);

    // Queue place `order` at the slot; only the visitor at the counter hears the order filled.
    void SetSlot(ClientSlot& slot, int order);

    // Forgets the slot and stops hearing its stall.
    void ClearSlot();

    // Walks to `destination`.
    void SetTarget(Engine::SceneObject& destination);

    // Stands at its queue place at once.
    void ForceSetToSlot();

    // Wanders in the crowding zone, showing an emoji now and then.
    void SetArea(Engine::Ref<Engine::BoxCollider> zone);

    // Runs (speed 3) to `target`.
    void SwitchToRun(const Engine::Vector3& target);

    // Placed at `position` (on the navigation mesh when it has an agent).
    void PlaceAt(const Engine::Vector3& position);

    void ShowGlow() {
        if (_glowVFX) {
            _glowVFX->SetActive(true);
        }
    }

    template <class Self = UnlimitedReceiverShopClient>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_agent", &Self::_agent), Field("_orderPoint", &Self::_orderPoint),
                          Field("_animator", &Self::_animator), Field("_glowVFX", &Self::_glowVFX),
                          Field("_followDistance", &Self::_followDistance)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    bool IsThere() const;
    bool IsFirst() const;
    void OnReceiverFull();
    void StopRoutines();
    Engine::Routine TrackDestination();
    Engine::Routine RandomMovement();

    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::SceneObject> _orderPoint;
    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<Engine::SceneObject> _glowVFX;
    float _followDistance = 24;

    Engine::Ref<Engine::SceneObject> _destination;
    ClientSlot* _clientSlot = nullptr;
    int _orderNumber = 0;
    bool _isReachedPosition = false;
    MagicEffect _targetMagicEffect = MagicEffect::Mutate;
    Engine::Ref<Engine::BoxCollider> _crowdingZone;
    Engine::Ref<Engine::SceneObject> _randomRunAwayPoint;
    Engine::Ref<LimitedResourceReceiverBase> _listenedReceiver;
    Engine::RoutineHandle _tracking;
    Engine::RoutineHandle _wandering;
    Runtime::ScopedSubscription _receiverFull;
};

class UnlimitedReceiverShopMutatedAgent final : public Engine::Behaviour {
public:
    Runtime::Event<UnlimitedReceiverShopMutatedAgent&> OnReachedPosition;

    void SetParts(Engine::Ref<Engine::Animator> animator, Engine::Ref<Engine::NavMeshAgent> agent) {
        _animator = std::move(animator);
        _agent = std::move(agent);
    }

    void SetRunAway(const Engine::Vector3& target);

    template <class Self = UnlimitedReceiverShopMutatedAgent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator), Field("_agent", &Self::_agent)};
    }

protected:
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Vector3 _targetPosition;
    bool _doRunAway = false;
};

class UnlimitedReceiverOrdersShopController final : public Engine::Behaviour {
public:
    static constexpr int kMaxCrowd = 6;
    static constexpr float kLeaveDelaySeconds = 1.5f;
    static constexpr float kEmojiHeight = 2;

    struct Parts {
        Engine::Ref<Engine::BoxCollider> crowdingZone;
        std::vector<ClientSlot> clientPoints;
        Engine::Ref<Engine::SceneObject> spawnPoint;
        std::vector<Engine::Ref<UnlimitedReceiverShopClient>> possibleClients;
        std::vector<Engine::Ref<UnlimitedReceiverShopMutatedAgent>> transAgents;
        MinMaxRange clientDelay;
        int firstClientSlotId = 1;
        bool isMagicEffectOnComplete = true;
    };

    void SetParts(Parts parts);

    // Brings the first visitor to stall `_firstClientSlotId` at once, without the stall checks;
    // none when that entry is empty.
    Engine::Ref<UnlimitedReceiverShopClient> CreateFirstClient();

    const std::vector<ClientSlot>& Slots() const { return _clientPoints; }

    const std::vector<Engine::Ref<UnlimitedReceiverShopClient>>& Crowd() const { return _crowd; }

    const std::vector<Engine::Ref<UnlimitedReceiverShopClient>>& SpawnedClients() const {
        return _spawnedClients;
    }

    const std::vector<Engine::Ref<UnlimitedReceiverShopMutatedAgent>>& SpawnedMutants() const {
        return _spawnedMutants;
    }

    template <class Self = UnlimitedReceiverOrdersShopController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_crowdingZone", &Self::_crowdingZone),
                          Field("_clientDelay", &Self::_clientDelay),
                          Field("_clientPoints", &Self::_clientPoints),
                          Field("_spawnPoint", &Self::_spawnPoint),
                          Field("_possibleClients", &Self::_possibleClients),
                          Field("_transAgents", &Self::_transAgents),
                          Field("_firstClientSlotId", &Self::_firstClientSlotId),
                          Field("_isMagicEffectOnComplete", &Self::_isMagicEffectOnComplete),
                          Field("_emojiGroup", &Self::_emojiGroup)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSessionRun();
    void StopSpawn();
    void UpdateSpawnTime();
    ClientSlot* GetFreeShopSlot();
    Engine::Ref<UnlimitedReceiverShopClient> SpawnClient(int index);
    void Queue(ClientSlot& slot, Engine::Ref<UnlimitedReceiverShopClient> client);
    void TryPickClientFromCrowd(ClientSlot& slot);
    void OnTimeSkipperUsedOnSlot(ClientSlot& slot, bool fullSkip);
    void OnClientReachedPosition(UnlimitedReceiverShopClient& client);
    void OnOrderDone(UnlimitedReceiverShopClient& client);
    void ProcessMagic(UnlimitedReceiverShopClient& client);
    void TeleportClient(UnlimitedReceiverShopClient& client);
    void RemoveClient(UnlimitedReceiverShopClient& client);
    void TransmodifyClient(const Engine::Vector3& position);
    void OnMutantReachedPosition(UnlimitedReceiverShopMutatedAgent& mutant);
    void Unwire(UnlimitedReceiverShopClient& client);
    Engine::Routine ClientSpawner();

    Engine::Ref<Engine::BoxCollider> _crowdingZone;
    MinMaxRange _clientDelay;
    std::vector<ClientSlot> _clientPoints;
    Engine::Ref<Engine::SceneObject> _spawnPoint;
    std::vector<Engine::Ref<UnlimitedReceiverShopClient>> _possibleClients;
    std::vector<Engine::Ref<UnlimitedReceiverShopMutatedAgent>> _transAgents;
    int _firstClientSlotId = 1;
    bool _isMagicEffectOnComplete = true;
    EmojiGroup _emojiGroup = EmojiGroup::Surprising;

    Runtime::DateTime _nextTimeSpawn;
    std::vector<Engine::Ref<UnlimitedReceiverShopClient>> _currentList;
    Engine::RoutineHandle _spawner;
    std::vector<Engine::Ref<UnlimitedReceiverShopClient>> _crowd;
    std::vector<Engine::Ref<UnlimitedReceiverShopClient>> _spawnedClients;
    std::vector<Engine::Ref<UnlimitedReceiverShopMutatedAgent>> _spawnedMutants;

    // The handlers on a queued client until its order is done, and on a mutant until it has run
    // away.
    struct ClientHandlers {
        Runtime::ScopedSubscription reachedPosition;
        Runtime::ScopedSubscription orderDone;
    };

    std::map<const UnlimitedReceiverShopClient*, ClientHandlers> _clientHandlers;
    std::map<const UnlimitedReceiverShopMutatedAgent*, Runtime::ScopedSubscription>
        _mutantsReachedPosition;
    // One per slot, in slot order: the stall's skip report.
    std::vector<Runtime::ScopedSubscription> _skipSubscriptions;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _sessionRunning;
};

RUNTIME_TYPE_NAME(MinMaxRange, "Game.MinMaxRange")
RUNTIME_TYPE_NAME(ClientSlot, "Game.ClientSlot")
RUNTIME_TYPE_NAME(UnlimitedReceiverShopClient, "Game.UnlimitedReceiverShopClient")
RUNTIME_TYPE_NAME(UnlimitedReceiverShopMutatedAgent, "Game.UnlimitedReceiverShopMutatedAgent")
RUNTIME_TYPE_NAME(UnlimitedReceiverOrdersShopController,
                  "Game.UnlimitedReceiverOrdersShopController")

// The conversions of these components' fields compile once, in orders_shop.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedReceiverShopClient);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedReceiverShopMutatedAgent);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedReceiverOrdersShopController);

}  // namespace Game
