/*
 * Registers with the engine the mine mini-game's component types, plus the one built-in material
 * they need. A single function does it all: the material goes through its own call, then each type
 * through one templated call to the shared registry. Nothing is returned or kept here, so the only
 * effect is on the engine's registries.
 */
#include "minigames/mine/mine_mini_game_component_types.h"

#include "hud/blured_background_image.h"
#include "hud/material_animation.h"
#include "minigames/mine/equipment_changer.h"
#include "minigames/mine/game_event_mine_page.h"
#include "minigames/mine/game_event_tutorial.h"
#include "minigames/mine/mine_mini_game_base.h"
#include "minigames/mine/mine_mini_game_cell.h"
#include "minigames/mine/mine_mini_game_cell_view.h"
#include "minigames/mine/mine_mini_game_chest_screens.h"
#include "minigames/mine/mine_mini_game_collect_resource_counter.h"
#include "minigames/mine/mine_mini_game_decor.h"
#include "minigames/mine/mine_mini_game_drill_vfx.h"
#include "minigames/mine/mine_mini_game_entrance.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_field_view.h"
#include "minigames/mine/mine_mini_game_info_screen.h"
#include "minigames/mine/mine_mini_game_pickaxe_selector.h"
#include "minigames/mine/mine_mini_game_screen.h"
#include "minigames/mine/mine_mini_game_tool_button.h"
#include "minigames/mine/mine_mini_game_vfx.h"
#include "minigames/mine/mine_minigame_resource_indicator.h"
#include "minigames/mine/minigame_click_tutorial.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"

namespace Game {

// To be run before a scene or prefab that names one of these types is loaded. A new mine component
// that such data names needs its own line here as well as its include above.
void RegisterMineMiniGameComponentTypes() {
    using Engine::ComponentTypes;
    // The decor drift's dust, faded by its template's material animation.
    Engine::RegisterBuiltInMaterials({"Mine_DriftDust"});
    ComponentTypes::Register<BluredBackgroundImage>();
    ComponentTypes::Register<MaterialAnimation>();
    ComponentTypes::Register<MineMiniGameVfx>();
    // A factory is a component in its own right, so registering its product does not cover it. The
    // counter and decor effect factories below follow the same pattern.
    ComponentTypes::Register<MineMiniGameVfxFactory>();
    ComponentTypes::Register<MineMiniGameToolButton>();
    ComponentTypes::Register<MineMiniGameCell>();
    ComponentTypes::Register<MineMiniGameCellView>();
    ComponentTypes::Register<MineMiniGameCollectResourceCounter>();
    ComponentTypes::Register<MineMiniGameCollectResourceCounterFactory>();
    // Spelled without the "Mini" of its neighbours, as is its runtime name "Game.MinegameDecor".
    // The two have to stay in step with the data that names the type.
    ComponentTypes::Register<MinegameDecor>();
    ComponentTypes::Register<MineMiniGameDecorVfx>();
    ComponentTypes::Register<MineMiniGameDecorVfxFactory>();
    ComponentTypes::Register<MineMiniGameDrillVfx>();
    ComponentTypes::Register<MineMiniGameField>();
    ComponentTypes::Register<MineMiniGameFieldView>();
    ComponentTypes::Register<MineMiniGameBase>();
    ComponentTypes::Register<MineMiniGameScreen>();
    ComponentTypes::Register<MineMiniGameLockedChestScreen>();
    ComponentTypes::Register<MineMiniGameRoyalChestScreen>();
    ComponentTypes::Register<MineMiniGameEntrance>();
    ComponentTypes::Register<MineMiniGameInfoScreen>();
    ComponentTypes::Register<MinigameClickTutorial>();
    ComponentTypes::Register<GameEventMinePage>();
    ComponentTypes::Register<GameEventTutorial>();
    ComponentTypes::Register<MineMinigameResourceIndicator>();
    ComponentTypes::Register<MineMiniGamePickaxeSelector>();
    ComponentTypes::Register<EquipmentChanger>();
}

}  // namespace Game
