#include "cheats/cheats_component_types.h"

#include "cheats/drop_source.h"
#include "cheats/god_mode_buttons.h"
#include "cheats/heal_button.h"
#include "cheats/hero_cheats.h"
#include "cheats/resource_test_spawner.h"
#include "platform/engine/component_types.h"
#include "platform/engine/grid.h"

namespace Game {

void RegisterCheatsComponentTypes() {
    Engine::ComponentTypes::Register<PlayerGodModeButton>();
    Engine::ComponentTypes::Register<EnemyGodModeButton>();
    Engine::ComponentTypes::Register<HealButton>();
    Engine::ComponentTypes::Register<UpdatePlayerStatsButton>();
    Engine::ComponentTypes::Register<WarpPlayerCharacter>();
    Engine::ComponentTypes::Register<ResourceTestSpawner>();
    Engine::ComponentTypes::Register<DropSource>();
    Engine::ComponentTypes::Register<Engine::Grid>();
}

}  // namespace Game
