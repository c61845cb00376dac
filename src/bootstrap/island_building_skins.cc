/*
 * Builds the building skins controller from the current save and view settings, and looks it up
 * again when world objects need a skins source.
 */
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_world_object_services.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "game/play/game_manager.h"
#include "missions/story/missions_manager.h"
#include "save/current_save.h"
#include "settings/buildings_view_settings.h"
#include "settings/game_settings.h"

namespace Game {

std::shared_ptr<Runtime::IDisposable>
IslandGameManagerServices::CreateBuildingsViewController(GameManager& manager) {
    auto save = CurrentSave();
    // Without a current save the caller gets null instead of a controller.
    if (save == nullptr) {
        return nullptr;
    }
    const auto missions = MissionsManager::Instance();
    // A missing missions manager does not stop creation; null is passed in its place.
    return BuildingsViewController::Create(std::move(save),
                                           GameSettings::Get().BuildingsViewSettings(), &manager,
                                           missions ? missions.Get() : nullptr);
}

IBuildingSkinsSource* IslandWorldObjectServices::BuildingSkins() {
    // The returned pointer owns nothing, as the handle it comes from ends with this statement.
    return BuildingsViewController::FromGameManager().get();
}

}  // namespace Game
