#include "ai/enemies/enemy_dummy.h"

#include "platform/runtime/data_value.h"

namespace Game {

void EnemyDummy::OnEnable() {
    if (_health) {
        _health->SetParameters(_maxHealth);
    }
}

RUNTIME_RECORD_CONVERSIONS(EnemyDummy)

}  // namespace Game
