/*
 * Completes a mission when the zone's saved enemy record says all are dead, and steers the camera
 * to a building still standing. Progress comes from the record and its event, the camera target
 * from the mission services, so the two can change independently.
 */
#include "missions/conditions/enemy_zone_mission_conditions.h"

#include <optional>
#include <utility>

#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/island_enemy_set_container.h"

namespace Game {

// A record of 0 enemies has none left alive either, so the count is checked first.
bool DestroyZoneEnemiesMissionCondition::AllEnemiesKilled(const IslandEnemySetContainer& record) {
    return record.EnemiesCount() > 0 && record.AllEnemiesAreKilled();
}

void DestroyZoneEnemiesMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<CavesArea>();
    if (!save) {
        return;
    }
    IslandEnemySetContainer& record = save->GetIslandEnemySet(_zoneEntityId);
    if (AllEnemiesKilled(record)) {
        SetCurrentValue(1);
    }
    // Subscribing after a zone was found cleared does no harm to progress: a later report sets 1
    // again and never adds.
    _allKilled = record.OnAllEnemiesAreKilled.Subscribe([this] { SetCurrentValue(1); });
}

void DestroyZoneEnemiesMissionCondition::OnDeInitialize() {
    _allKilled.Reset();
    _watchedBuilding.reset();
}

Engine::Transform*
DestroyZoneEnemiesMissionCondition::GetCameraFocus(Engine::Transform* defaultTarget) {
    std::optional<MissionServices::TargetWatch> building =
        MissionServices::Current().WatchStandingEnemyBuilding(_zoneEntityId, [this] {
            _watchedBuilding.reset();
            UpdateHintArrow();
        });
    // An engaged result may still hold a null target, meaning the zone's set is there but nothing
    // stands; only an empty result falls back to the record. Storing the new watch replaces the
    // one from the query before.
    if (building) {
        _watchedBuilding = std::move(building->Watch);
        return building->Target;
    }
    const auto save = CurrentSaveArea<CavesArea>();
    const bool cleared = save && AllEnemiesKilled(save->GetIslandEnemySet(_zoneEntityId));
    return cleared ? nullptr : defaultTarget;
}

RUNTIME_RECORD_CONVERSIONS(DestroyZoneEnemiesMissionCondition)

void RegisterEnemyZoneMissionConditionsComponentTypes() {
    Engine::ComponentTypes::Register<DestroyZoneEnemiesMissionCondition>();
}

}  // namespace Game
