/*
 * Passes the level's start on to the hero's factory and to the boost controller, which is skipped
 * when there is no instance.
 */
#include "player/player_location_setup_services.h"

#include "player/player_boost_controller.h"
#include "player/player_character.h"

namespace Game {

Engine::Ref<Engine::Behaviour>
PlayerLocationSetupServices::CreatePlayerCharacter(PlayerCharacterType type) {
    return PlayerCharacter::Create(type);
}

void PlayerLocationSetupServices::OfferControllersLevelLoaded() {
    if (const Engine::Ref<PlayerBoostController> boosts = PlayerBoostController::Instance()) {
        boosts->OnLevelLoaded();
    }
}

}  // namespace Game
