/*
 * Holds the one registered screens object, with a default-made one standing in while none is set.
 */
#include "minigames/mine/mine_mini_game_screens.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<MineMiniGameScreens>& RegisteredMineMiniGameScreens() {
    static std::shared_ptr<MineMiniGameScreens> screens;
    return screens;
}

}  // namespace

MineMiniGameScreens& MineMiniGameScreens::Current() {
    static MineMiniGameScreens none;
    return RegisteredMineMiniGameScreens() ? *RegisteredMineMiniGameScreens() : none;
}

void MineMiniGameScreens::SetCurrent(std::shared_ptr<MineMiniGameScreens> screens) {
    // Can destroy the earlier object, so don't keep a reference from Current() across this.
    RegisteredMineMiniGameScreens() = std::move(screens);
}

}  // namespace Game
