#include "hud/header/hud_header_component_types.h"

#include "hud/adaptive_color_badge.h"
#include "hud/banner_layout_helpers.h"
#include "hud/game/flag.h"
#include "hud/header/game_hud_header_panel.h"
#include "hud/header/level_progress.h"
#include "hud/header/level_progress_bar.h"
#include "hud/header/level_progress_lock.h"
#include "hud/header/level_progress_vfx.h"
#include "hud/header/player_level_progress_bar.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterHudHeaderComponentTypes() {
    Engine::ComponentTypes::Register<LevelProgressBar>();
    Engine::ComponentTypes::Register<LevelProgressVFX>();
    Engine::ComponentTypes::Register<LevelProgressLock>();
    Engine::ComponentTypes::Register<LevelProgress>();
    Engine::ComponentTypes::Register<PlayerLevelProgressBar>();
    Engine::ComponentTypes::Register<GameHudHeaderPanel>();
    Engine::ComponentTypes::Register<Flag>();
    Engine::ComponentTypes::Register<AdaptiveColorBadge>();
    RegisterBannerLayoutComponentTypes();
}

}  // namespace Game
