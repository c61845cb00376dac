/*
 * Creates the wardrobe controller for a game manager and answers outfit questions through it.
 * Creation needs a current save and gives null without one. The later lookups ask
 * WardrobeController::FromGameManager each time instead of keeping a pointer here, so they must
 * cope with there being no controller.
 */
#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_pass_screen_services.h"
#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "cosmetics/wardrobe_screens/wardrobe_screen.h"
#include "game/play/game_manager.h"
#include "missions/story/missions_manager.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/wardrobe_settings.h"

namespace Game {

std::shared_ptr<Runtime::IDisposable>
IslandGameManagerServices::CreateWardrobeController(GameManager& manager) {
    auto save = CurrentSave();
    if (save == nullptr) {
        return nullptr;
    }
    const auto missions = MissionsManager::Instance();
    // Missions are optional and may be null, unlike the save, which was tested above and is moved
    // in here.
    auto controller =
        WardrobeController::Create(GameSettings::Get().WardrobeSettings(), std::move(save),
                                   &manager, missions ? missions.Get() : nullptr);
    // The opener returns true as soon as the screen is asked to show; the end of the visit comes
    // later through closed, which must be callable.
    controller->SetScreenOpener([](std::function<void()> closed) {
        WardrobeScreen::Show(
            [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) { closed(); });
        return true;
    });
    return controller;
}

std::shared_ptr<IWardrobeOutfits> IslandEquipmentServices::Wardrobe() {
    return WardrobeController::FromGameManager();
}

std::optional<WardrobeCharacterType>
IslandPassScreenServices::OutfitOwnerType(const std::string& itemId) {
    const auto wardrobe = WardrobeController::FromGameManager();
    // No controller and a disabled wardrobe look the same to the pass screen: no owner for the
    // item.
    if (!wardrobe || !wardrobe->IsWardrobeEnabled()) {
        return std::nullopt;
    }
    return wardrobe->GetItemOwnerType(itemId);
}

}  // namespace Game
