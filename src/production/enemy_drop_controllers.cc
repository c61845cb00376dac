/*
 * Feeds the shared weighted drop with the settings tables for killed enemies and for enemy-like
 * emitters. Each controller overrides the two table getters; the chances differ, while the amounts
 * come from the same table. Only the killed enemy's controller adds a heart roll before the
 * weighted drop.
 */
#include "production/enemy_drop_controllers.h"

#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "production/production_component_types.h"
#include "production/resource_pickups.h"
#include "settings/game_settings.h"
#include "settings/zone_settings.h"

namespace Game {

DroppedPickups ResourceEnemyDropController::DropContents(const Engine::Vector3& position,
                                                         const std::string& placement) {
    // The heart roll is independent, so one kill can give both a heart and the weighted drop. With
    // a chance of 0.3, a draw of 0.25 gives a heart and 0.4 does not. The heart takes no
    // placement.
    if (GameSettings::Get().HeahthResourceSpawnChance() >= Engine::Random::Value()) {
        (void)ResourcePickups::Current().CreateHealth(position);
    }
    return ResourceDropController::DropContents(position, placement);
}

const std::vector<GameSettings::ResourceSpawnChance>& ResourceEnemyDropController::Chances() const {
    return GameSettings::Get().EnemyResourceSpawnChances();
}

const std::vector<GameSettings::ResourceSpawnAmount>&
ResourceEnemyDropController::ResourceSpawnAmounts() const {
    return GameSettings::Get().EnemyDropSpawnAmounts();
}

const std::vector<GameSettings::ResourceSpawnChance>&
ResourceEnemyEmitterDropController::Chances() const {
    return GameSettings::Get().EnemyResourceEmitterSpawnChances();
}

const std::vector<GameSettings::ResourceSpawnAmount>&
ResourceEnemyEmitterDropController::ResourceSpawnAmounts() const {
    // The same amounts as for killed enemies, so a change to that table affects both controllers.
    return GameSettings::Get().EnemyDropSpawnAmounts();
}

void RegisterEnemyDropControllersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceEnemyDropController>();
    ComponentTypes::Register<ResourceEnemyEmitterDropController>();
}

}  // namespace Game
