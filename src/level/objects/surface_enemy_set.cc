/*
 * Turns switching the element on into a routine that creates the enemies one at a time at the
 * element's own transform. When the loop ends, the routine clears the element in the caves save
 * under the zone's id and its own.
 */
#include "level/objects/surface_enemy_set.h"

#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/runtime/data_value.h"
#include "save/caves_area.h"
#include "save/current_save.h"

namespace Game {

void SurfaceEnemySet::SetActive(bool value) {
    if (value == Active()) {
        return;
    }
    ZoneElement<SurfaceEnemySet>::SetActive(value);
    if (value && !_enemyTypes.empty()) {
        StartRoutine(SpawnEnemies());
    }
}

Engine::Routine SurfaceEnemySet::SpawnEnemies() {
    // The wait also follows the last enemy: with a count of 3 the save is told about 0.75 seconds
    // after the first. A count of zero goes straight to the save.
    for (std::int32_t count = _enemyCount; count > 0; --count) {
        const auto pick = Engine::Random::Range(0, static_cast<int>(_enemyTypes.size()));
        WorldObjectServices::Current().CreateEnemy(_enemyTypes[static_cast<std::size_t>(pick)],
                                                   Transform().Position(), Transform().Rotation(),
                                                   false, {});
        co_yield Engine::WaitForSeconds{0.25f};
    }
    if (auto zone = Zone()) {
        CurrentSaveArea<CavesArea>()->SurfaceEnemyUpdate().ClearActiveElement(zone->Id(), Id());
    }
}

RUNTIME_RECORD_CONVERSIONS(SurfaceEnemySet)

void RegisterSurfaceEnemySetComponentTypes() {
    Engine::ComponentTypes::Register<SurfaceEnemySet>();
}

}  // namespace Game
