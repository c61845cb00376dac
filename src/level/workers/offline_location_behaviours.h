#pragma once

// The level's offline workers: what the island's workers produced while nobody played, credited
// through the save with the placement "offline_mining" when the level comes back.
//
// - DefaultOfflineLocationBehaviour: the settlement's house workers (and on the home level the
//   workers of bought static holders) fill the common storage; when it cannot take all, each
//   worker's amount is shared: the storage's part (free room / total) goes there, the rest into
//   the worker's bag. Houses that a processing graph credits are left to the graph. Water
//   workers carry the wells' water to empty crop beds, buying a bed for each bed price of water,
//   then fill their bags, for the part of the time away that their paid activity covered.
// - MoveResourcesOfflineLocationBehaviour: workers that walk a resource from one storage to
//   another, a bag per trip.
// - QuarryOfflineLocationBehaviour: quarry workers fill the quarry's storage, then the storage it
//   feeds, then at most one bag; the quarry's timer then counts only the remainder, and a
//   conveyor between them catches up.
//
// Every amount is a closed form of the time away (rates, whole trips), computed in double and
// clamped to the int range: an hour and a year away cost the same work. Rates, trip times and
// dig times that are not positive numbers produce nothing.

#include <string>
#include <tuple>
#include <vector>

#include "level/workers/construction_transport_base.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/resource_collector_settings.h"
#include "settings/upgrade_type.h"
#include "world/entity_id.h"
#include "world/offline_location_behaviour.h"

namespace Game {

class GameSaveData;

// The placement of every offline worker credit.
inline constexpr const char* OfflineMiningPlacement = "offline_mining";

class DefaultOfflineLocationBehaviour final : public OfflineLocationBehaviour {
public:
    void DoResourceCollectorWork(double offlineTime) override;

private:
    void CreditSettlementWorkers(GameSaveData& save, double offlineTime);
    void CreditWaterWorkers(GameSaveData& save, double offlineTime);
};

struct CollectorToStorage {
    AIResourceCollectorType collectorType = AIResourceCollectorType::WoodCollector;
    Engine::Ref<EntityId> from;
    Engine::Ref<EntityId> to;
    // Seconds of one trip.
    float timeToWalk = 0;

    template <class Self = CollectorToStorage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("collectorType", &Self::collectorType), Field("from", &Self::from),
                          Field("to", &Self::to), Field("timeToWalk", &Self::timeToWalk)};
    }
};

class MoveResourcesOfflineLocationBehaviour final : public OfflineLocationBehaviour {
public:
    void DoResourceCollectorWork(double offlineTime) override;

    void SetRecords(std::vector<CollectorToStorage> records) {
        _customResourceCollectorToStorage = std::move(records);
    }

    template <class Self = MoveResourcesOfflineLocationBehaviour>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_customResourceCollectorToStorage",
                                         &Self::_customResourceCollectorToStorage)};
    }

private:
    std::vector<CollectorToStorage> _customResourceCollectorToStorage;
};

class QuarryOfflineLocationBehaviour final : public OfflineLocationBehaviour {
public:
    // Takes the quarry's storage and puts the storage it feeds in place of the common one.
    void Initialize(const std::string& levelName, const std::string& mainStorageName,
                    UpgradeType mainStorageUpgradeType) override;

    void DoResourceCollectorWork(double offlineTime) override;

    struct Parts {
        Engine::Ref<ConstructionTransportBase> transport = {};
        Engine::Ref<EntityId> quarryStorageName = {};
        Engine::Ref<EntityId> targetStorage = {};
        UpgradeType quarryStorageUpgradeType = UpgradeType::None;
        UpgradeType targetStorageUpgradeType = UpgradeType::None;
        std::vector<Engine::Ref<Engine::SceneObject>> activeObjectsCheck = {};
    };

    void SetParts(Parts parts);

    template <class Self = QuarryOfflineLocationBehaviour>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_transport", &Self::_transport),
                          Field("_quarryStorageName", &Self::_quarryStorageName),
                          Field("_targetStorage", &Self::_targetStorage),
                          Field("_quarryStorageUpgradeType", &Self::_quarryStorageUpgradeType),
                          Field("_targetStorageUpgradeType", &Self::_targetStorageUpgradeType),
                          Field("_activeObjectsCheck", &Self::_activeObjectsCheck)};
    }

private:
    Engine::Ref<ConstructionTransportBase> _transport;
    Engine::Ref<EntityId> _quarryStorageName;
    Engine::Ref<EntityId> _targetStorage;
    UpgradeType _quarryStorageUpgradeType = UpgradeType::None;
    UpgradeType _targetStorageUpgradeType = UpgradeType::None;
    std::vector<Engine::Ref<Engine::SceneObject>> _activeObjectsCheck;
    std::string _quarryStorage;
};

RUNTIME_TYPE_NAME(CollectorToStorage, "Game.CollectorToStorage");
RUNTIME_TYPE_NAME(DefaultOfflineLocationBehaviour, "Game.DefaultOfflineLocationBehaviour");
RUNTIME_TYPE_NAME(MoveResourcesOfflineLocationBehaviour,
                  "Game.MoveResourcesOfflineLocationBehaviour");
RUNTIME_TYPE_NAME(QuarryOfflineLocationBehaviour, "Game.QuarryOfflineLocationBehaviour");

// The conversions of these components' fields compile once, in offline_location_behaviours.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MoveResourcesOfflineLocationBehaviour);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuarryOfflineLocationBehaviour);

}  // namespace Game
