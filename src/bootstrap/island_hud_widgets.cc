// The island HUD's widgets that the island session and the world objects reach: the scene's
// inventory button, when the scene has one; the game HUD's island counters list; the markers
// screen.

#include "bootstrap/island_session_level_services.h"
#include "bootstrap/island_world_object_services.h"
#include "game/play/game_hud_manager.h"
#include "hud/island/level_counters_scroll_adapter.h"
#include "hud/island/markers_screen.h"
#include "hud/island/ui_inventory_button.h"
#include "platform/engine/scene_object.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void IslandSessionLevelServices::RefreshInventoryCounter() {
    if (const Engine::Ref<UIInventoryButton>& button = UIInventoryButton::Instance()) {
        button->RefreshCounter();
    }
}

void IslandSessionLevelServices::InitializeLevelCounters() {
    const Engine::Ref<GameHudManager>& hud = GameHudManager::Instance();
    if (!hud) {
        return;
    }
    // Also a list that its location state keeps hidden on this level, so it is ready once shown.
    for (const auto& counters :
         hud->SceneObject()->GetComponentsInChildren<LevelCountersScrollAdapter>(true)) {
        counters->Initialize();
    }
}

void IslandWorldObjectServices::InventoryHaveNoPlace() {
    if (const Engine::Ref<UIInventoryButton>& button = UIInventoryButton::Instance()) {
        button->HaveNoPlace();
    }
}

void IslandWorldObjectServices::OpenMarkersScreen(
    std::shared_ptr<std::vector<Engine::Ref<Engine::SceneObject>>> targets, const void* owner,
    std::function<void(std::function<void()> close)> shown) {
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    const Engine::Ref<Location>& location = Location::Instance();
    if (!camera || !camera->Camera() || !location || !location->PlayerCharacter()) {
        return;
    }
    MarkersScreen::Show(MarkersScreen::Input{.player = location->PlayerCharacter()->SceneObject(),
                                             .camera = camera->Camera(),
                                             .targets = std::move(targets),
                                             .id = owner},
                        {}, false, {}, [shown = std::move(shown)](MarkersScreen& screen) {
                            if (shown) {
                                shown([self = Engine::Ref<MarkersScreen>::From(&screen)] {
                                    if (self && self->IsActive()) {
                                        self->Close();
                                    }
                                });
                            }
                        });
}

}  // namespace Game
