/*
 * Enters the cheat components, the debug panel's controllers and the engine's grid in the
 * component type table, from which a scene file creates components by type name. The call has to
 * come before the first scene that names one of these types is instantiated. UIFlareFx and the
 * general UI components are not part of it, so a scene that also uses those needs their own
 * registration.
 */
#include "cheats/cheats_component_types.h"

#include "cheats/debug_ui_controllers.h"
#include "cheats/drop_source.h"
#include "cheats/drop_source_panel.h"
#include "cheats/enemy_test_spawner.h"
#include "cheats/god_mode_buttons.h"
#include "cheats/heal_button.h"
#include "cheats/hero_cheats.h"
#include "cheats/resource_test_spawner.h"
#include "cheats/resource_test_spawner_panel.h"
#include "cheats/round_positions.h"
#include "devconsole/debug/debug_ui_fields.h"
#include "hud/ui_flare_fx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/grid.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/ui_text.h"

namespace Game {

void RegisterCheatsComponentTypes() {
    Engine::ComponentTypes::Register<PlayerGodModeButton>();
    Engine::ComponentTypes::Register<EnemyGodModeButton>();
    Engine::ComponentTypes::Register<HealButton>();
    Engine::ComponentTypes::Register<UpdatePlayerStatsButton>();
    Engine::ComponentTypes::Register<WarpPlayerCharacter>();
    Engine::ComponentTypes::Register<ResourceTestSpawner>();
    Engine::ComponentTypes::Register<ResourceTestSpawnerPanel>();
    Engine::ComponentTypes::Register<EnemyTestSpawner>();
    Engine::ComponentTypes::Register<DropSource>();
    Engine::ComponentTypes::Register<DropSourcePanel>();
    Engine::ComponentTypes::Register<RoundPositions>();
    Engine::ComponentTypes::Register<UILevelSelector>();
    Engine::ComponentTypes::Register<UIUpgradeController>();
    Engine::ComponentTypes::Register<UIIslandCellManager>();
    Engine::ComponentTypes::Register<UIPetController>();
    // An engine type rather than a game one, registered here so that scenes loaded after this call
    // can name it as well.
    Engine::ComponentTypes::Register<Engine::Grid>();
}

}  // namespace Game
