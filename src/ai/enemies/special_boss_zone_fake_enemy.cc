/*
 * Makes a boss model of the asked kind under a given parent, or returns an unset reference when
 * the factory or the template is absent, and triggers its popup pose.
 */
#include "ai/enemies/special_boss_zone_fake_enemy.h"

#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<SpecialBossZoneFakeEnemy> SpecialBossZoneFakeEnemy::Create(AIEnemyType type,
                                                                       Engine::Transform& parent) {
    const Engine::Ref<SpecialBossZoneFakeEnemyFactory>& factory =
        SpecialBossZoneFakeEnemyFactory::Instance();
    if (!factory || !factory->GetTemplate(type)) {
        return {};
    }
    // Only the parent is handed over; no position or rotation is set here.
    return factory->Create(type, &parent);
}

void SpecialBossZoneFakeEnemy::SetUIState() {
    if (_animator) {
        _animator->SetTrigger(kUIStateTrigger);
    }
}

RUNTIME_RECORD_CONVERSIONS(SpecialBossZoneFakeEnemy)

}  // namespace Game
