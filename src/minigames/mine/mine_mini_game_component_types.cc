#include "minigames/mine/mine_mini_game_component_types.h"

#include "minigames/mine/mine_mini_game_tool_button.h"
#include "minigames/mine/mine_mini_game_vfx.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterMineMiniGameComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<MineMiniGameVfx>();
    ComponentTypes::Register<MineMiniGameVfxFactory>();
    ComponentTypes::Register<MineMiniGameToolButton>();
}

}  // namespace Game
