#include "world/player_triggers.h"

namespace Game {

void PlayerTrigger::OnBeginInteraction(PlayerCharacterTarget&) {
    Triggered.Raise(true);
}

void PlayerTrigger::OnEndInteraction(PlayerCharacterTarget&) {
    Triggered.Raise(false);
}

}  // namespace Game
