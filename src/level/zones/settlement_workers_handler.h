#pragma once

// A worker house of the settlement: it employs one worker of a chosen kind, which walks out and
// works the island, or for a special kind runs one of the island's special mines. The level's
// worker record in the save keeps, per house, the worker's (or mine's) id and kind, and per kind
// how many are employed, which the settings limit per level.
//
// Enabled, the house brings back its linked worker under the saved id (so its carried resources
// stay with it) or its linked mine; without a link it employs a worker of its default kind.
// A switch to another kind replaces the worker where it stood and moves one count from the old
// kind to the new. A kind that cannot be served (limit reached, mine in use or locked) changes
// nothing, and a link to a special mine that is no longer on the island falls back to the
// house's default kind.

#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "level/zones/island_zone_services.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/resource_collector_settings.h"
#include "world/entity_id.h"

namespace Game {

class SettlementWorkerContainer;
class TradePortArea;

class SettlementWorkersHandler final : public Engine::Behaviour {
public:
    // (house, kind) after the active kind changed.
    Runtime::Event<SettlementWorkersHandler&, AIResourceCollectorType>
        ActiveResourceCollectorTypeChanged;

    std::string HouseId() const { return _entityId ? _entityId->Id() : std::string(); }

    AIResourceCollectorType ActiveResourceCollectorType() const {
        return _activeResourceCollectorType;
    }

    const std::shared_ptr<ISettlementWorker>& ResourceCollector() const {
        return _resourceCollector;
    }

    const std::shared_ptr<ISpecialResourceMine>& LinkedSpecialMine() const {
        return _linkedSpecialMine;
    }

    // The level's worker record, created by the save on first request; none without a save.
    SettlementWorkerContainer* Container();

    // The first special mine of the island of that kind, for the supported kinds; none else.
    std::shared_ptr<ISpecialResourceMine> GetSpecialResourceMine(AIResourceCollectorType kind);

    bool IsSpecialResourceCollector(AIResourceCollectorType kind) {
        return GetSpecialResourceMine(kind) != nullptr;
    }

    ResourceType GetResourceType(AIResourceCollectorType kind);
    int GetVacanciesCount(AIResourceCollectorType kind);
    bool IsResourceCollectorUnlocked(AIResourceCollectorType kind);
    bool IsResourceCollectorAvailable(AIResourceCollectorType kind);
    bool ShouldHideWorkersChoose() const;

    // Employs a worker (or mine) of `kind` in place of the current one; false, with an error
    // logged and nothing changed, when the kind cannot be served.
    bool SwitchResourceCollector(AIResourceCollectorType kind);

    void SetDefaultResourceCollector(AIResourceCollectorType kind) {
        _defaultResourceCollector = kind;
    }

    const std::vector<AIResourceCollectorType>& SupportedWorkerTypes() const {
        return _supportedWorkerTypes;
    }

    void SetSupportedWorkerTypes(std::vector<AIResourceCollectorType> kinds) {
        _supportedWorkerTypes = std::move(kinds);
    }

    void SetWorkerSpawnPoint(Engine::Ref<Engine::SceneObject> point) {
        _workerSpawnPoint = std::move(point);
    }

    void SetEntityId(Engine::Ref<EntityId> entityId) { _entityId = std::move(entityId); }

    template <class Self = SettlementWorkersHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_defaultResourceCollector", &Self::_defaultResourceCollector),
                          Field("_supportedWorkerTypes", &Self::_supportedWorkerTypes),
                          Field("_workerSpawnPoint", &Self::_workerSpawnPoint),
                          Field("_entityId", &Self::_entityId)};
    }

protected:
    void OnEnable() override;

private:
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };

    std::string LevelName() const;
    Pose SpawnPose();
    std::shared_ptr<ISettlementWorker> CreateWorker(AIResourceCollectorType kind, const Pose& pose,
                                                    const std::string& entityId);
    // The island's special mine of `kind` with `id`; with an empty id the first free one (not in
    // use in the save and active in the scene).
    std::shared_ptr<ISpecialResourceMine> FindSpecialMine(AIResourceCollectorType kind,
                                                          const std::string& id);
    void SetActiveKind(AIResourceCollectorType kind);
    // Employs a worker of the default kind and links it, moving a count from `replaced` when set.
    void EmployDefaultWorker(const AIResourceCollectorType* replaced);

    AIResourceCollectorType _defaultResourceCollector =
        AIResourceCollectorType::UnemployedCollector;
    std::vector<AIResourceCollectorType> _supportedWorkerTypes;
    Engine::Ref<Engine::SceneObject> _workerSpawnPoint;
    Engine::Ref<EntityId> _entityId;

    bool _specialMinesFound = false;
    std::unordered_map<AIResourceCollectorType, std::shared_ptr<ISpecialResourceMine>>
        _specialResourceMines;
    AIResourceCollectorType _activeResourceCollectorType =
        AIResourceCollectorType::UnemployedCollector;
    std::shared_ptr<ISettlementWorker> _resourceCollector;
    std::shared_ptr<ISpecialResourceMine> _linkedSpecialMine;
    // The save holding the record, kept so that the record outlives the house's use of it.
    std::shared_ptr<TradePortArea> _save;
    SettlementWorkerContainer* _container = nullptr;
};

RUNTIME_TYPE_NAME(SettlementWorkersHandler, "Game.SettlementWorkersHandler")

// The conversions of SettlementWorkersHandler's fields compile once, in
// settlement_workers_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementWorkersHandler);

}  // namespace Game
