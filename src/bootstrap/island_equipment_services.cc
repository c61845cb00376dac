// The backpack screens' answers of IslandEquipmentServices (island_analytics_services.h): the
// stand's offer and the collection.

#include <utility>

#include "bootstrap/island_analytics_services.h"
#include "hero_screens/backpacks/backpack_screen.h"
#include "hero_screens/backpacks/backpacks_collection_screen.h"
#include "hero_screens/backpacks/backpacks_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

bool IslandEquipmentServices::IsBackpackScreenOpen() {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<BackpackScreen>());
}

// The result of the purchase arrives through closed; the returned true says only that the screen
// was asked to open. The id and places are handed on unchecked.
bool IslandEquipmentServices::OpenBackpackScreen(const std::string& id, int places,
                                                 std::function<void(PurchaseScreenResult)> closed) {
    BackpackScreen::Show(BackpackScreen::Input{.ID = id, .Places = places},
                         [closed = std::move(closed)](const PurchaseScreenResult& result) {
                             // Callers may pass no callback, and calling an empty std::function
                             // would throw, hence the wrapper around it.
                             if (closed) {
                                 closed(result);
                             }
                         });
    return true;
}

// Works as OpenBackpackScreen does: true at once, the result later through closed, which may be
// empty.
bool IslandEquipmentServices::OpenBackpacksCollection(
    std::function<void(const BackpacksCollectionResult&)> closed) {
    BackpacksCollectionScreen::Show(
        [closed = std::move(closed)](const BackpacksCollectionResult& result) {
            if (closed) {
                closed(result);
            }
        });
    return true;
}

void IslandEquipmentServices::RefreshBackpackNotifications() {
    // Without a manager there is no state to update and the request is dropped, not kept for
    // later.
    if (const Engine::Ref<BackpacksManager> manager = BackpacksManager::Instance()) {
        manager->UpdateNotificationsState();
    }
}

// Looks the screen up anew, as IsBackpackScreenOpen does, so calling it with no backpack screen
// open has no effect.
void IslandEquipmentServices::CloseBackpackScreen() {
    if (const Engine::Ref<BackpackScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<BackpackScreen>()) {
        screen->Close();
    }
}

}  // namespace Game
