/*
 * Makes this area's component types known to the engine's registry, so that scenes can name them,
 * and exposes one LevelProgress method that a scene calls by the string "UpdateXP". The banner
 * layout types are registered through a function of their own.
 */
#include "hud/header/hud_header_component_types.h"

#include <algorithm>
#include <functional>
#include <limits>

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
#include "platform/engine/scene_calls.h"

namespace Game {

void RegisterHudHeaderComponentTypes() {
    Engine::ComponentTypes::Register<LevelProgressBar>();
    Engine::ComponentTypes::Register<LevelProgressVFX>();
    Engine::ComponentTypes::Register<LevelProgressLock>();
    Engine::ComponentTypes::Register<LevelProgress>();
    // A scene's number may be anything a float holds: the bar takes it saturated.
    Engine::SceneCalls::RegisterMethod<LevelProgress>(
        "UpdateXP", std::function<void(LevelProgress&, float)>([](LevelProgress& bar, float xp) {
            // INT_MAX / 2 is 1073741823, which a float rounds to 2^30 and an int still holds;
            // INT_MAX itself would round up to 2^31 and overflow the cast. An xp of 3e9 thus
            // arrives as 1073741824.
            constexpr float kMost = static_cast<float>(std::numeric_limits<int>::max() / 2);
            bar.UpdateXP(static_cast<int>(std::clamp(xp, -kMost, kMost)));
        }));
    Engine::ComponentTypes::Register<PlayerLevelProgressBar>();
    Engine::ComponentTypes::Register<GameHudHeaderPanel>();
    Engine::ComponentTypes::Register<Flag>();
    Engine::ComponentTypes::Register<AdaptiveColorBadge>();
    RegisterBannerLayoutComponentTypes();
}

}  // namespace Game
