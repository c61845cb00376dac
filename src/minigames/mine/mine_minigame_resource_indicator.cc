#include "minigames/mine/mine_minigame_resource_indicator.h"

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/component_types.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {
namespace {

bool IsPickaxe(ResourceType type) {
    return type == ResourceType::MineMiniGameToolPickaxe || type == ResourceType::MinePickaxeEvent;
}

}  // namespace

int MineMinigameResourceIndicator::ResourceLimit(int storageLimit) const {
    if (!IsPickaxe(GetResourceType())) {
        return storageLimit;
    }
    // The event pickaxe's cap is the running event's; the mine's while no event runs.
    if (GetResourceType() == ResourceType::MinePickaxeEvent) {
        if (const auto controller = CurrentGameEventsController()) {
            if (const GameEventSettings* event = controller->GetActiveGameEventSettings()) {
                return event->MineSettings().GetPickaxeToolCountLimit(true);
            }
        }
    }
    return GameSettings::Get().GetMineMiniGameSettings().GetPickaxeToolCountLimit(true);
}

bool MineMinigameResourceIndicator::FollowsStorageLimit() const {
    return !IsPickaxe(GetResourceType());
}

RUNTIME_RECORD_CONVERSIONS(MineMinigameResourceIndicator)
ENGINE_COMPONENT_TYPE(MineMinigameResourceIndicator)

}  // namespace Game
