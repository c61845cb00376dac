#pragma once

// Workers: AI characters that harvest one kind of resource on their own and carry it away. A
// worker has its own collector, whose storage is its bag (the bag's id is the worker's entity id
// in the save), and a behaviour chosen by its kind that walks it between sources and
// destinations (ai_collector_behaviours.h). The resources move through the collector's work at
// emitters and through the receiving zones of the places it stands at.
//
// Enabled, a worker takes its power and bag capacity from the gameplay values (the house's
// dedicated values for a house worker) and follows their changes; a capacity below what the bag
// holds of the worker's resource trims that resource, and nothing else in the bag is touched.
// A watchdog restarts the behaviour whenever the collector has stood still for more than 10 s.

#include <memory>
#include <string>
#include <tuple>

#include "ai/character/ai_character.h"
#include "content/factories/typed_factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"
#include "settings/resource_collector_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

class AiCollectorBehaviour;
class AIResourceMine;
class GameplayData;
class UpgradeValueContainer;

class AIResourceCollector : public TypedFactoryProduct<AIResourceCollectorType, AICharacter> {
public:
    static constexpr float StandStillRestartSeconds = 10;

    // The resource a kind of worker brings in offline and to its house; None for kinds that
    // harvest nothing of their own.
    static ResourceType GetResourceTypeForCollector(AIResourceCollectorType type);

    // A worker of the kind from the scene's worker factory under `root`, placed and with the
    // given ids; none without the factory or a template of the kind.
    static Engine::Ref<AIResourceCollector>
    Create(AIResourceCollectorType type, const Engine::Vector3& position,
           const Engine::Quaternion& rotation, Engine::Transform* root = nullptr,
           const std::string& entityId = {}, const std::string& houseId = {});

    void Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                    bool spawned, const std::string& entityId, const std::string& houseId);

    // Removes the bag from the save and gives the worker a fresh id.
    void ResetEntityId();

    const Engine::Ref<ResourceCollector>& Collector() const { return _collector; }

    void SetCollector(Engine::Ref<ResourceCollector> collector) {
        _collector = std::move(collector);
    }

    // The bag; none without a collector.
    ResourceStorage* CollectorResourceStorage() const;

    // The collector's id ("Worker"), which zones admit by.
    std::string Id() const;

    std::string EntityIdText() const;

    ResourceType GetResourceType() const { return _resourceType; }

    void SetResourceType(ResourceType type) { _resourceType = type; }

    void SetUpgradeType(UpgradeType type) { _upgradeType = type; }

    const std::string& HouseId() const { return _houseId; }

    bool IsWorking() const { return _isWorking; }

    void SetWorking(bool value) { _isWorking = value; }

    bool FisherState() const { return _fisherState; }

    void SetFisherState(bool value);

    void SetSwimVfx(Engine::Ref<Engine::SceneObject> vfx) { _swimVfx = std::move(vfx); }

    // The water worker's well: the linked one, else the nearest ready one.
    AIResourceMine* GetWaterWell();

    void SetLinkedResourceMine(Engine::Ref<AIResourceMine> mine) {
        _linkedResourceMine = std::move(mine);
    }

    template <class Self = AIResourceCollector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            AICharacter::Fields<Self>(),
            Runtime::InheritedFields<TypedFactoryProduct<AIResourceCollectorType, AICharacter>,
                                     Self>(),
            std::tuple{Field("_resourceType", &Self::_resourceType),
                       Field("_upgradeType", &Self::_upgradeType),
                       Field("_collector", &Self::_collector), Field("_swimVfx", &Self::_swimVfx),
                       Field("_fisherState", &Self::_fisherState)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine BehaviourRoutine() override;

private:
    static Engine::Routine RunBehaviour(std::shared_ptr<AiCollectorBehaviour> behaviour);
    Engine::Routine WatchdogRoutine();
    void ReinitializeValues();
    void OnEntityIdChanged(EntityId& id, const std::string& previous, const std::string& current);
    void ReleaseValues();
    void SetBagCapacity(float value);
    void LinkWaterWell();

    ResourceType _resourceType = ResourceType::Wood;
    UpgradeType _upgradeType = UpgradeType::Axe;
    Engine::Ref<ResourceCollector> _collector;
    Engine::Ref<Engine::SceneObject> _swimVfx;
    bool _fisherState = false;

    std::string _houseId;
    bool _isWorking = false;
    Engine::Ref<AIResourceMine> _linkedResourceMine;
    Engine::RoutineHandle _watchdogRoutine;
    bool _idSubscribed = false;
    Engine::Ref<GameplayData> _gameplayData;
    UpgradeValueContainer* _powerValue = nullptr;
    UpgradeValueContainer* _capacityValue = nullptr;
    Runtime::ScopedSubscription _powerSubscription;
    Runtime::ScopedSubscription _capacitySubscription;
    Runtime::ScopedSubscription _idChanged;
};

class AIResourceCollectorFactory final
    : public TypedFactory<AIResourceCollectorFactory, AIResourceCollector,
                          AIResourceCollectorType> {};

// Makes one worker of its kind where it stands while enabled; disabled, it returns them.
class AIResourceCollectorSpawnPoint final : public Engine::Behaviour {
public:
    void SetCharacterType(AIResourceCollectorType type) { _aiCharacterType = type; }

    const std::vector<Engine::Ref<AIResourceCollector>>& ActiveCharacters() const {
        return _activeCharacters;
    }

    template <class Self = AIResourceCollectorSpawnPoint>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_aiCharacterType", &Self::_aiCharacterType)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AIResourceCollectorType _aiCharacterType = AIResourceCollectorType::WoodCollector;
    std::vector<Engine::Ref<AIResourceCollector>> _activeCharacters;
};

RUNTIME_TYPE_NAME(AIResourceCollector, "Game.AIResourceCollector");
RUNTIME_TYPE_NAME(AIResourceCollectorFactory, "Game.AIResourceCollectorFactory");
RUNTIME_TYPE_NAME(AIResourceCollectorSpawnPoint, "Game.AIResourceCollectorSpawnPoint");

// The conversions of these components' fields compile once, in ai_resource_collector.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourceCollector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourceCollectorFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AIResourceCollectorSpawnPoint);

}  // namespace Game
