// The island HUD's widgets that the island session and the world objects reach: the scene's
// inventory button, when the scene has one.

#include "bootstrap/island_session_level_services.h"
#include "bootstrap/island_world_object_services.h"
#include "hud/island/ui_inventory_button.h"

namespace Game {

void IslandSessionLevelServices::RefreshInventoryCounter() {
    if (const Engine::Ref<UIInventoryButton>& button = UIInventoryButton::Instance()) {
        button->RefreshCounter();
    }
}

void IslandWorldObjectServices::InventoryHaveNoPlace() {
    if (const Engine::Ref<UIInventoryButton>& button = UIInventoryButton::Instance()) {
        button->HaveNoPlace();
    }
}

}  // namespace Game
