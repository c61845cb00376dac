/*
 * Keeps a list of actions sorted from highest to lowest priority, so the front one is always next
 * to run, and turns away a second action of a held kind unless that kind allows multiples.
 */
#include "game/play/game_session_action.h"

#include <algorithm>

#include "settings/game_settings.h"

namespace Game {

GameSessionAction::GameSessionAction(GameSessionActionType type)
    : _type(type)
    , _priority(GameSettings::Get().GetGameSessionActionPriority(type))
    , _beforeGameplayStarts(GameSettings::Get().IsGameSessionActionBeforeGameplayStarts(type)) {}

bool GameSessionActionQueue::HoldsKind(const GameSessionActions& actions,
                                       GameSessionActionType type) {
    return std::any_of(actions.begin(), actions.end(),
                       [type](const auto& held) { return held->Type() == type; });
}

bool GameSessionActionQueue::CanAdd(const GameSessionActions& actions,
                                    const GameSessionAction& action) {
    return action.AllowMultipleAction() || !HoldsKind(actions, action.Type());
}

void GameSessionActionQueue::Insert(GameSessionActions& actions,
                                    std::shared_ptr<GameSessionAction> action) {
    // Searching from the back keeps equal priorities in arrival order: adding 3 to 5, 3, 1 gives
    // 5, 3, 3, 1. With no match, base() is begin(), so the action goes first.
    const auto after = std::find_if(actions.rbegin(), actions.rend(), [&action](const auto& held) {
        return held->Priority() >= action->Priority();
    });
    actions.insert(after.base(), std::move(action));
}

}  // namespace Game
