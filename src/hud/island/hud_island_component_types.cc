#include "hud/island/hud_island_component_types.h"

#include "hud/island/store_button.h"
#include "hud/island/ui_inventory_button.h"
#include "hud/island/workers_counter.h"
#include "hud/ui_flare_fx.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterHudIslandComponentTypes() {
    Engine::ComponentTypes::Register<UIFlareFx>();
    Engine::ComponentTypes::Register<StoreButton>();
    Engine::ComponentTypes::Register<UIInventoryButton>();
    Engine::ComponentTypes::Register<WorkersCounter>();
}

}  // namespace Game
