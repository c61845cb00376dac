/*
 * Brings up the premium pass popup of the active event. Execute shows it directly when the store
 * screen is already active; otherwise it opens the event screen and passes the popup along as a
 * callback.
 */
#include "events/show_game_event_super_premium_screen.h"

#include <memory>
#include <string>

#include "events/game_events_controller.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

void ShowPremiumPopup(GameEventsController& controller) {
    // The product id is read when the popup is due, not when the action started, so an event that
    // has lost its product by then shows no popup.
    const std::string productId = controller.ActiveEventPremiumProductId();
    if (!productId.empty()) {
        controller.OpenSuperPremiumPopup(productId, IAPPremiumPassType::SinglePass);
    }
}

}  // namespace

void ShowGameEventSuperPremiumScreen::Execute() {
    const std::shared_ptr<GameEventsController> controller = GameEventsController::Current();
    if (controller == nullptr || controller->GetActiveGameEvent() == nullptr) {
        return;
    }
    if (controller->IsStoreScreenActive()) {
        ShowPremiumPopup(*controller);
        return;
    }
    // The callback holds the controller weakly, so a pending screen does not keep it alive.
    const std::weak_ptr<GameEventsController> weak = controller;
    (void)controller->OpenEventScreen(false, false, false, std::nullopt, {},
                                      [weak] {
                                          if (const auto shown = weak.lock()) {
                                              ShowPremiumPopup(*shown);
                                          }
                                      },
                                      {});
}

RUNTIME_RECORD_CONVERSIONS(ShowGameEventSuperPremiumScreen)

}  // namespace Game
