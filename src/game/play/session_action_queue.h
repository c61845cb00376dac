#pragma once

// Hands an action to the running session's queue without the session's header.

#include <memory>

namespace Game {

class GameSessionAction;

// Queues the action in the running session, or executes it at once when no session runs.
void QueueOrExecuteSessionAction(std::shared_ptr<GameSessionAction> action);

}  // namespace Game
