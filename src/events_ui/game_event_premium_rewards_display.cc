/*
 * Follows a chain from the current events controller to the active event's settings, the mine pass
 * config and the saved container under that config's id. The screen opens only if every link
 * exists and the container's rewards history has entries; otherwise the call returns silently.
 */
#include "events_ui/game_event_premium_rewards_display.h"

#include <memory>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/mine_pass_premium_purchased_screen.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "settings/game_event_settings.h"
#include "settings/mine_pass_settings.h"

namespace Game {

void GameEventPremiumRewardsDisplay::TriggerScreen(bool forceShort) {
    const auto controller = CurrentGameEventsController();
    const GameEventSettings* settings =
        controller != nullptr ? controller->GetActiveGameEventSettings() : nullptr;
    const MinePassConfig* config = settings != nullptr ? settings->GetMinePassConfig() : nullptr;
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    if (config == nullptr || features == nullptr) {
        return;
    }
    const std::shared_ptr<MinePassContainer> container =
        features->GetMinePassContainer(config->Id());
    if (container != nullptr && !container->GetRewardsHistory().empty()) {
        MinePassPremiumPurchasedScreen::Show("MinePassPremiumPurchasedScreen",
                                             {container, forceShort});
    }
}

void GameEventPremiumRewardsDisplay::OnEnable() {
    if (const auto controller = CurrentGameEventsController()) {
        // The handler captures nothing because TriggerScreen is static and looks everything up
        // anew at each purchase.
        _premiumPurchased = controller->PremiumPurchased.Subscribe([] { TriggerScreen(false); });
    }
}

void GameEventPremiumRewardsDisplay::OnDisable() {
    // Assigning an empty subscription drops the held one; the next OnEnable subscribes to
    // whichever controller is current then.
    _premiumPurchased = {};
}

}  // namespace Game
