/*
 * Looks the cap up afresh on each call and keeps nothing between calls; a missing controller, an
 * inactive event and absent settings all give the same nullopt, which callers cannot tell apart.
 */
#include "minigames/mine/mine_event_pickaxes.h"

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "game/play/miner_subscription_handler.h"
#include "settings/game_event_settings.h"

namespace Game {

std::optional<int> RunningEventPickaxeCap() {
    const auto controller = CurrentGameEventsController();
    if (!controller || !controller->IsEventActive()) {
        return std::nullopt;
    }
    const GameEventSettings* event = controller->GetActiveGameEventSettings();
    if (event == nullptr) {
        return std::nullopt;
    }
    return event->MineSettings().GetPickaxeToolCountLimit(
        MinerSubscriptionHandler::IsMinerVipActive());
}

}  // namespace Game
