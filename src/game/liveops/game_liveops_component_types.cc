/*
 * Adds the lock screen and the offer walls button to the engine's component type registry, both in
 * one call.
 */
#include "game/liveops/game_liveops_component_types.h"

#include "game/liveops/game_version_lock_screen.h"
#include "game/liveops/offer_walls_button.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterGameLiveopsComponentTypes() {
    Engine::ComponentTypes::Register<GameVersionLockScreen>();
    Engine::ComponentTypes::Register<OfferWallsButton>();
}

}  // namespace Game
