/*
 * Fills the club tab once at start: the title from the challenge settings, then the running
 * event's products. Old children of the container are removed before the products controller is
 * initialized, prepared and told to show its elements, in that order. Without a current events
 * controller nothing is touched.
 */
#include "events_ui/game_event_leaderboard_club_tab_page.h"

#include <string>

#include "events/game_event_challenge.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_store_products_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"

namespace Game {

void GameEventLeaderboardClubTabPage::Start() {
    PrepareStoreItems();
}

void GameEventLeaderboardClubTabPage::PrepareStoreItems() {
    const auto controller = CurrentGameEventsController();
    if (controller == nullptr) {
        return;
    }
    if (_title) {
        // An event without challenge settings gets an empty title key.
        const GameEventLeaderboardChallengeSettings* settings = controller->Challenge().Settings();
        _title->SetKey(settings != nullptr ? settings->_clubPageTitleKey : std::string());
    }
    if (_productsContainer) {
        Engine::Transform& container = _productsContainer->Transform();
        // Runs from the last child to the first, so a child leaving the container does not shift
        // those still to be visited.
        for (int child = container.ChildCount() - 1; child >= 0; --child) {
            Engine::SceneObject* product = container.GetChild(child).SceneObject().Get();
            // Hidden first, so an old product is out of sight even if its destruction comes later.
            product->SetActive(false);
            Tarn::Extensions::EngineClassesExtensions::SafeDestroy(product);
        }
    }
    if (_productsController) {
        _productsController->Initialize(*controller);
        _productsController->PrepareElementsBeforeShow();
        // A copy, so _showDelay keeps its value whatever ShowElements does with its argument.
        float delay = _showDelay;
        _productsController->ShowElements(delay, kShowStep);
    }
}

std::string GameEventLeaderboardClubTabPage::TitleKey() const {
    return _title ? _title->Key() : std::string();
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardClubTabPage)
ENGINE_COMPONENT_TYPE(GameEventLeaderboardClubTabPage)

}  // namespace Game
