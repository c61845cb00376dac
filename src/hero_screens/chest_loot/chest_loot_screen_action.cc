/*
 * Keeps the screen's parameters until the action executes, then shows the screen and completes on
 * whatever result arrives, without reading it.
 */
#include "hero_screens/chest_loot/chest_loot_screen_action.h"

#include <utility>

namespace Game {

ChestLootScreenAction::ChestLootScreenAction(ChestLootScreen::Parameters parameters)
    : GameSessionAction(GameSessionActionType::ChestLootScreenAction)
    , _parameters(std::move(parameters)) {}

void ChestLootScreenAction::Execute() {
    ChestLootScreen::Show(_parameters, [done = CompletionCallback()](const auto&) { done(); });
}

}  // namespace Game
