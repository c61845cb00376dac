/*
 * Keeps one process-wide slot for the registered reward screens and falls back to a base instance
 * while the slot is empty.
 */
#include "events/game_event_reward_screens.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<GameEventRewardScreens>& RegisteredRewardScreens() {
    static std::shared_ptr<GameEventRewardScreens> screens;
    return screens;
}

}  // namespace

GameEventRewardScreens& GameEventRewardScreens::Current() {
    static GameEventRewardScreens absent;
    const std::shared_ptr<GameEventRewardScreens>& screens = RegisteredRewardScreens();
    // A reference to registered screens survives their replacement only while another owner holds
    // them.
    return screens != nullptr ? *screens : absent;
}

void GameEventRewardScreens::SetCurrent(std::shared_ptr<GameEventRewardScreens> screens) {
    RegisteredRewardScreens() = std::move(screens);
}

}  // namespace Game
