#include "ai/enemies/enemy_component_types.h"

#include "ai/enemies/enemy_dummy.h"
#include "ai/enemies/grenade_thrower.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterEnemyComponentTypes() {
    Engine::ComponentTypes::Register<EnemyDummy>();
    Engine::ComponentTypes::Register<GrenadeThrower>();
}

}  // namespace Game
