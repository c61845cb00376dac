#include "game/play/game_play_component_types.h"

#include "game/play/game_session.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterGamePlayComponentTypes() {
    Engine::ComponentTypes::Register<GameSession>();
}

}  // namespace Game
