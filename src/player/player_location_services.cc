#include "player/player_location_services.h"

#include "player/player_character.h"

namespace Game {

Engine::Ref<Engine::Behaviour>
PlayerLocationServices::CreatePlayerCharacter(PlayerCharacterType type) {
    return PlayerCharacter::Create(type);
}

}  // namespace Game
