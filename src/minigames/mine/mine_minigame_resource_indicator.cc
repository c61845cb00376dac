#include "minigames/mine/mine_minigame_resource_indicator.h"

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
    // The event pickaxe's cap is the mine's too while no live event lends its own.
    return IsPickaxe(GetResourceType())
               ? GameSettings::Get().GetMineMiniGameSettings().GetPickaxeToolCountLimit(true)
               : storageLimit;
}

bool MineMinigameResourceIndicator::FollowsStorageLimit() const {
    return !IsPickaxe(GetResourceType());
}

RUNTIME_RECORD_CONVERSIONS(MineMinigameResourceIndicator)
ENGINE_COMPONENT_TYPE(MineMinigameResourceIndicator)

}  // namespace Game
