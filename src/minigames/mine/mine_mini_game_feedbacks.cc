/*
 * Keeps the one registered set of feedbacks; until one is set, or after null is set, Current
 * answers with a silent base object, so callers need no null check.
 */
#include "minigames/mine/mine_mini_game_feedbacks.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<MineMiniGameFeedbacks>& RegisteredMineMiniGameFeedbacks() {
    static std::shared_ptr<MineMiniGameFeedbacks> feedbacks;
    return feedbacks;
}

}  // namespace

MineMiniGameFeedbacks& MineMiniGameFeedbacks::Current() {
    static MineMiniGameFeedbacks none;
    return RegisteredMineMiniGameFeedbacks() ? *RegisteredMineMiniGameFeedbacks() : none;
}

void MineMiniGameFeedbacks::SetCurrent(std::shared_ptr<MineMiniGameFeedbacks> feedbacks) {
    RegisteredMineMiniGameFeedbacks() = std::move(feedbacks);
}

}  // namespace Game
