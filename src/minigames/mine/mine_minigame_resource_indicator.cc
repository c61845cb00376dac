/*
 * Decides which limit the counter shows. ResourceLimit passes the storage's limit through except
 * for the two pickaxe types, whose cap comes from the mine settings or the running event.
 * FollowsStorageLimit asks the same IsPickaxe test, so both overrides agree on which types leave
 * the storage's limit aside.
 */
#include "minigames/mine/mine_minigame_resource_indicator.h"

#include "game/play/miner_subscription_handler.h"
#include "minigames/mine/mine_event_pickaxes.h"
#include "platform/engine/component_types.h"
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
    const int mineCap = MinerSubscriptionHandler::PickaxeToolCountLimit(
        GameSettings::Get().GetMineMiniGameSettings());
    // The ordinary pickaxe takes mineCap even while an event supplies its own cap.
    return GetResourceType() == ResourceType::MinePickaxeEvent
               ? RunningEventPickaxeCap().value_or(mineCap)
               : mineCap;
}

bool MineMinigameResourceIndicator::FollowsStorageLimit() const {
    return !IsPickaxe(GetResourceType());
}

RUNTIME_RECORD_CONVERSIONS(MineMinigameResourceIndicator)
ENGINE_COMPONENT_TYPE(MineMinigameResourceIndicator)

}  // namespace Game
