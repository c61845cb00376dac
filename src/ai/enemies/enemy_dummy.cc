#include "ai/enemies/enemy_dummy.h"

#include "ai/enemies/active_enemies.h"
#include "platform/runtime/data_value.h"

namespace Game {

void EnemyDummy::OnEnable() {
    if (_health) {
        _health->SetParameters(_maxHealth);
    }
    ActiveEnemies::Add(*this);
}

void EnemyDummy::OnDisable() {
    ActiveEnemies::Remove(*this);
}

RUNTIME_RECORD_CONVERSIONS(EnemyDummy)

}  // namespace Game
