/*
 * Copies a kind's template through the factory instance and then places the copy, giving up with
 * an unset reference at the first missing piece.
 */
#include "ai/enemies/spawned_enemy.h"

#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<SpawnedEnemy> SpawnedEnemy::Create(AIEnemyType type, const Engine::Vector3& position,
                                               const Engine::Quaternion& rotation) {
    const Engine::Ref<SpawnedEnemyFactory>& factory = SpawnedEnemyFactory::Instance();
    if (!factory || !factory->GetTemplate(type)) {
        return {};
    }
    Engine::Ref<SpawnedEnemy> enemy = factory->Create(type);
    if (!enemy) {
        return {};
    }
    enemy->Transform().SetPositionAndRotation(position, rotation);
    // The agent is optional: a copy without one is placed by its transform alone, while one that
    // has it is warped to the same point.
    if (const auto agent = enemy->SceneObject()->GetComponent<Engine::NavMeshAgent>()) {
        agent->Warp(position);
    }
    return enemy;
}

RUNTIME_RECORD_CONVERSIONS(SpawnedEnemy)

}  // namespace Game
