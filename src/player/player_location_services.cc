#include "player/player_location_services.h"

#include "player/player_boost_controller.h"
#include "player/player_character.h"

namespace Game {

Engine::Ref<Engine::Behaviour>
PlayerLocationServices::CreatePlayerCharacter(PlayerCharacterType type) {
    return PlayerCharacter::Create(type);
}

void PlayerLocationServices::OfferControllersLevelLoaded() {
    if (const Engine::Ref<PlayerBoostController> boosts = PlayerBoostController::Instance()) {
        boosts->OnLevelLoaded();
    }
}

}  // namespace Game
