/*
 * On each enable, follows the chain from the running event to its settings, its mine pass config
 * and the saved container, then writes the level or hides the object.
 */
#include "events_ui/leaderboard_popup_mine_pass_level.h"

#include <memory>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "settings/game_event_settings.h"
#include "settings/mine_pass_settings.h"

namespace Game {

void LeaderboardPopupMinePassLevelComponent::OnEnable() {
    const auto controller = CurrentGameEventsController();
    const GameEventSettings* settings =
        controller != nullptr ? controller->GetActiveGameEventSettings() : nullptr;
    // A null at any step is carried down to here, so the one check below covers no controller, no
    // settings and no mine pass.
    const MinePassConfig* config = settings != nullptr ? settings->GetMinePassConfig() : nullptr;
    if (config == nullptr) {
        // Nothing here switches the object on again; whoever shows the popup has to.
        SceneObject()->SetActive(false);
        return;
    }
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    const std::shared_ptr<MinePassContainer> container =
        features != nullptr ? features->GetMinePassContainer(config->Id()) : nullptr;
    // The config's id picks the save container; with no container yet the label reads 0.
    if (_counter) {
        _counter->SetText(Runtime::Format("{0}", container != nullptr ? container->Level() : 0));
    }
}

RUNTIME_RECORD_CONVERSIONS(LeaderboardPopupMinePassLevelComponent)
ENGINE_COMPONENT_TYPE(LeaderboardPopupMinePassLevelComponent)

}  // namespace Game
