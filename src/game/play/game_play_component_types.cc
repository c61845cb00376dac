#include "game/play/game_play_component_types.h"

#include "game/play/elements_action_scheduler.h"
#include "game/play/game_session.h"
#include "game/play/game_session_action_scheduler.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void RegisterGamePlayComponentTypes() {
    Engine::ComponentTypes::Register<GameSession>();
    Engine::ComponentTypes::Register<GameSessionActionScheduler>();
    Engine::ComponentTypes::Register<ElementsActionScheduler>();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
}

}  // namespace Game
