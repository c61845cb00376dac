/*
 * Registers the enemies' components with the engine's component types, in one call that the
 * ability attack tests make before they build any object.
 */
#include "ai/enemies/enemy_component_types.h"

#include "ai/enemies/ability_attack.h"
#include "ai/enemies/enemy_dummy.h"
#include "ai/enemies/grenade_thrower.h"
#include "ai/enemies/spawned_enemy.h"
#include "ai/enemies/special_boss_zone_fake_enemy.h"
#include "ai/enemies/walking_enemy.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterEnemyComponentTypes() {
    // An attack or enemy made by a factory and the factory itself are separate components, so each
    // needs its own registration.
    Engine::ComponentTypes::Register<AbilityAttack>();
    Engine::ComponentTypes::Register<AbilityAttackFactory>();
    Engine::ComponentTypes::Register<EnemyDummy>();
    Engine::ComponentTypes::Register<GrenadeThrower>();
    Engine::ComponentTypes::Register<SpawnedEnemy>();
    Engine::ComponentTypes::Register<SpawnedEnemyFactory>();
    Engine::ComponentTypes::Register<SpecialBossZoneFakeEnemy>();
    Engine::ComponentTypes::Register<SpecialBossZoneFakeEnemyFactory>();
    Engine::ComponentTypes::Register<WalkingEnemy>();
}

}  // namespace Game
