/*
 * Hands the task cards' component classes to the engine's type registry, one `Register` call for
 * each class. The class is passed as a template argument, with no object created here, so its
 * header is included above for the full definition. A class added to this list therefore needs
 * both its include and its own call.
 */
#include "meta_screens/task_cards/task_cards_component_types.h"

#include "meta_screens/task_cards/available_quests_button.h"
#include "meta_screens/task_cards/quest_card_tutorial_screen.h"
#include "meta_screens/task_cards/quest_task_card_resource_indicator.h"
#include "meta_screens/task_cards/resources_requiment_panel.h"
#include "meta_screens/task_cards/task_card.h"
#include "meta_screens/task_cards/task_card_intro.h"
#include "meta_screens/task_cards/task_card_screen.h"
#include "meta_screens/task_cards/task_card_screen_button.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterTaskCardsComponentTypes() {
    Engine::ComponentTypes::Register<TaskCard>();
    Engine::ComponentTypes::Register<TaskCardsHandler>();
    Engine::ComponentTypes::Register<QuestCardTutorialScreen>();
    Engine::ComponentTypes::Register<AvailableQuestsButton>();
    Engine::ComponentTypes::Register<ResourcesRequimentPanel>();
    Engine::ComponentTypes::Register<QuestTaskCardResourceIndicator>();
    Engine::ComponentTypes::Register<TaskCardScreen>();
    Engine::ComponentTypes::Register<TaskCardScreenButton>();
    Engine::ComponentTypes::Register<TaskCardIntro>();
}

}  // namespace Game
