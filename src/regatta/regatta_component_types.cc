#include "regatta/regatta_component_types.h"

#include "platform/engine/component_types.h"
#include "regatta/regatta_button.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission_task_card_handler.h"
#include "regatta/regatta_screens.h"

namespace Game::Regatta {

void RegisterRegattaComponentTypes() {
    Engine::ComponentTypes::Register<RegattaManager>();
    Engine::ComponentTypes::Register<RegattaButton>();
    Engine::ComponentTypes::Register<RegattaMissionTaskCardHandler>();
    Engine::ComponentTypes::Register<RegattaScreen>();
    Engine::ComponentTypes::Register<RegattaCantParticipateScreen>();
}

}  // namespace Game::Regatta
